/*
 * Samples the cat into a list of frames while a run is on and writes that list as text when asked.
 * OnCreate connects to the run's start, OnStart fixes the folder and file name, and OnUpdate takes
 * frames once StartRecording has set the flag. Saving clears the flag but keeps the frames;
 * disabling the component drops them, so a save has to come first.
 */
#include "gameplay/rivals/recording/character_recorder.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/storage/file_io.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/rivals/race_events.h"
#include "gameplay/rivals/recording/recording_format.h"

namespace Lumiro {

CharacterRecorder::CharacterRecorder(Settings s, Links l) : settings(std::move(s)), links(l) {}

// Links given to the constructor win; the container fills only the unset ones.
void CharacterRecorder::Inject(engine::Resolver& resolver) {
    if (!links.raceEvents) links.raceEvents = resolver.TryGet<RaceEvents>();
    if (!links.level) links.level = resolver.TryGet<IRecordingLevel>();
    if (!links.character) links.character = resolver.TryGet<IRecordedCharacter>();
}

std::string CharacterRecorder::FirstFreeFileName(const std::filesystem::path& folder,
                                                 std::string_view levelName) {
    // A name whose existence cannot be checked counts as free, so the loop ends there too.
    for (int n = 1;; ++n) {
        std::string name = fmt::format("record_{}_{}.json", levelName, n);
        std::error_code error;
        if (!std::filesystem::exists(folder / name, error)) return name;
    }
}

void CharacterRecorder::OnCreate() {
    if (links.raceEvents)
        runStarted = links.raceEvents->RunStarted.Connect(*this, [this] { StartRecording(); });
}

void CharacterRecorder::OnStart() {
    // Prepared whether or not recording is on, so that switching it on later still has a file.
    if (!links.character) cat = GetObject().GetInParent<Character::CharacterObject>();
    // Both clocks start here, not at the run's start, so the wait before the run counts towards
    // the interval and the idle limit.
    lastRecordTime = lastMoveTime = static_cast<float>(GetTime().time);
    lastPosition = GetObject().Position2();
    directoryPath =
        settings.directoryPath.empty() ? GetEngine().GetFolders().Recordings() : settings.directoryPath;
    if (settings.enableRecord) {
        if (auto made = engine::CreateFolder(directoryPath); !made)
            engine::Log::Error("The recorder cannot make its folder: {}", made.Error());
    }
    std::string levelName = links.level ? links.level->CurrentLevelInstanceName() : std::string("Level");
    // Chosen once, so saving twice in the same scene writes the same file again.
    fileName = FirstFreeFileName(directoryPath, levelName);
}

void CharacterRecorder::StartRecording() {
    isRecordStarted = true;
    engine::Log::Info("<color=magenta>Record Started</color>");
}

void CharacterRecorder::OnUpdate() {
    if (!settings.enableRecord || !isRecordStarted) return;
    const float t = static_cast<float>(GetTime().time);
    const engine::Vec2 position = GetObject().Position2();
    // Death frames leave both clocks alone. After a death longer than the interval but within the
    // idle limit, the next update with a living cat takes a normal frame at once.
    if (CatIsDead()) {
        // One a frame, whatever the interval: a replay shows the death where and as long as it was.
        recordedFrames.emplace_back(position, Character::ViewState::Death, t, true);
        return;
    }
    // With the defaults, a frame at 10.0 s is followed by one at the first update from about 10.2
    // s on. If none is taken before 18.0 s, the second test stays false, because the clocks
    // advance only when a normal frame is taken.
    if (t - lastRecordTime >= settings.recordInterval && t - lastMoveTime < settings.idleThreshold) {
        recordedFrames.emplace_back(position, CatViewState(), t, false);
        lastRecordTime = lastMoveTime = t;
        lastPosition = position;
    }
}

// A linked character answers first, then the cat found in OnStart. With neither, or without a
// state machine, the cat counts as alive.
bool CharacterRecorder::CatIsDead() const {
    if (links.character) return links.character->IsDead();
    const Character::CharacterObject* character = cat.Get();
    const auto* fsm = character ? character->CharacterFSM() : nullptr;
    return fsm && fsm->IsDead();
}

Character::ViewState CharacterRecorder::CatViewState() const {
    if (links.character) return links.character->CurrentViewState();
    const Character::CharacterObject* character = cat.Get();
    const auto* view = character ? character->CharacterView() : nullptr;
    // CurrentState is asked only while a track is playing; otherwise the frame shows Idle.
    return view && view->HasCurrentTrack() ? view->CurrentState() : Character::ViewState::Idle;
}

void CharacterRecorder::OnDisable() {
    recordedFrames.clear();
}

// Relies on OnStart having set the folder and name that ChosenFile joins.
std::filesystem::path CharacterRecorder::SaveRecording() {
    if (!settings.enableRecord) return {};
    std::filesystem::path file = ChosenFile();
    if (!SaveRecordingAs(file)) return {};
    return file;
}

bool CharacterRecorder::SaveRecordingAs(const std::filesystem::path& file) {
    if (!settings.enableRecord) return false;
    // Sampling stops even if the write below fails. The frames are copied for writing, so the save
    // can be tried again, and a later StartRecording appends to them.
    isRecordStarted = false;
    auto written = engine::WriteFileAtomically(file, RecordingFormat::ToText(RecordingData(recordedFrames)));
    if (!written) {
        engine::Log::Error("The run recording was not saved: {}", written.Error());
        return false;
    }
    engine::Log::Info("<color=magenta>Record Saved:</color> <color=green>{}</color>", file.string());
    return true;
}

}  // namespace Lumiro
