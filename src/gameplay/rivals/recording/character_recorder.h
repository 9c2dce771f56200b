#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/recording/recording_data.h"

namespace Lumiro::Character {
class CharacterObject;
}

namespace Lumiro {

struct RaceEvents;

/// What the recorder reads of the cat it sits on. Without one the recorder asks the CharacterObject
/// it sits on (or under): its state machine for death, its view for the state shown.
class IRecordedCharacter {
public:
    virtual ~IRecordedCharacter() = default;
    /// The visual state shown now; Idle when the cat has no animation controller.
    [[nodiscard]] virtual Character::ViewState CurrentViewState() const = 0;
    [[nodiscard]] virtual bool IsDead() const = 0;
};

/// The name of the level instance being played, which names new recordings ("record_Meadow_3.json").
/// The level switcher answers it; bound in the level scene's container.
class IRecordingLevel {
public:
    virtual ~IRecordingLevel() = default;
    [[nodiscard]] virtual std::string CurrentLevelInstanceName() const = 0;
};

/// Records the player's run for the rivals to replay: a component on the player's cat that samples
/// its position and visual state from the run's start and writes them as a recording file (see
/// RecordingFormat) when told to. A production tool: it takes nothing unless `enableRecord` is set.
///
/// Sampling, every frame after RunStarted, on scaled game time: while the cat is dead one death frame
/// a frame; otherwise a frame once `recordInterval` has passed since the last one, unless
/// `idleThreshold` seconds passed without one (then nothing more is taken).
///
/// The tool that remakes a level's recordings sets `enableRecord`, plays a route by input alone and
/// calls SaveRecordingAs with the level's own file; the game's scene calls SaveRecording, which picks
/// the first free "record_{level}_{n}.json" (n from 1) in the recordings folder.
class CharacterRecorder final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        bool enableRecord = false;
        float recordInterval = 0.2f;  ///< Seconds of game time between normal frames.
        float idleThreshold = 8.f;    ///< Seconds without a frame after which sampling stops.
        /// Folder of SaveRecording; empty: the data folder's "Recordings".
        std::filesystem::path directoryPath;
    };
    /// Where the recorder's inputs come from. Unset links are taken from the container at injection:
    /// RaceEvents and IRecordingLevel from the scene, IRecordedCharacter from the character (else the
    /// CharacterObject above the recorder answers). Each must outlive the recorder.
    struct Links {
        RaceEvents* raceEvents = nullptr;
        const IRecordingLevel* level = nullptr;
        const IRecordedCharacter* character = nullptr;
    };

    CharacterRecorder() : CharacterRecorder(Settings{}, Links{}) {}
    explicit CharacterRecorder(Settings settings) : CharacterRecorder(std::move(settings), Links{}) {}
    CharacterRecorder(Settings settings, Links links);

    Settings settings;

    /// Stops sampling and writes the frames to the chosen file (replacing it). Nothing when recording
    /// is off. Returns the file written, or an empty path when nothing was written (an error is logged).
    std::filesystem::path SaveRecording();
    /// The same to a file of the caller's choice. Returns whether it was written.
    bool SaveRecordingAs(const std::filesystem::path& file);

    /// Starts sampling (what RunStarted does).
    void StartRecording();
    [[nodiscard]] bool IsRecordStarted() const { return isRecordStarted; }
    [[nodiscard]] const std::vector<RecordingFrame>& RecordedFrames() const { return recordedFrames; }
    /// The file SaveRecording will write, chosen on the first frame.
    [[nodiscard]] std::filesystem::path ChosenFile() const { return directoryPath / fileName; }

    /// The first "record_{levelName}_{n}.json", n = 1, 2, ..., that does not exist in `folder`.
    [[nodiscard]] static std::string FirstFreeFileName(const std::filesystem::path& folder,
                                                       std::string_view levelName);

    void Inject(engine::Resolver& resolver) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool CatIsDead() const;
    [[nodiscard]] Character::ViewState CatViewState() const;

    Links links;
    engine::Handle<Character::CharacterObject> cat;
    std::vector<RecordingFrame> recordedFrames;
    engine::Vec2 lastPosition{0.f};
    float lastRecordTime = 0.f;
    float lastMoveTime = 0.f;
    std::filesystem::path directoryPath;
    std::string fileName;
    bool isRecordStarted = false;
    engine::ScopedConnection runStarted;
};

}  // namespace Lumiro
