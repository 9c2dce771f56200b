/*
 * Drives one rival from its recording. LoadRecording fills the playback, MoveToStartPosition puts
 * the rival at the first frame, and the RunStarted signal starts the replay. From then on each
 * update advances the playback by the frame time and applies whatever the returned step contains
 * to the object and its view.
 */
#include "gameplay/rivals/replay/bot_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "gameplay/rivals/race_events.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/speed/bot_playback_speed_controller.h"

namespace Lumiro::Bots {

void BotController::OnCreate() {
    botInfo = GetObject().GetInParent<BotInfo>();
    botView = GetObject().GetInChildren<BotView>(true);
}

void BotController::Initialize(RaceEvents& raceEvents, BotPlaybackSpeedController* speedController) {
    runStarted = raceEvents.RunStarted.Connect(*this, [this] { StartReplay(); });
    if (speedController) {
        speedChanged = speedController->OnBotSpeedChanged.Connect(*this, [this](BotInfo& bot, float speed) {
            // The signal carries announcements for different rivals, so each controller picks out
            // those for its own BotInfo.
            if (botInfo == &bot) SetPlaybackSpeed(speed);
        });
    }
}

std::optional<RecordingFormat::Error> BotController::LoadRecording(const std::filesystem::path& file) {
    auto result = RecordingFormat::Load(file);
    // Returns before the playback is touched, so frames loaded earlier stay in place after a
    // failed read.
    if (auto* error = std::get_if<RecordingFormat::Error>(&result)) return *error;
    LoadRecording(std::get<RecordingData>(std::move(result)));
    return std::nullopt;
}

void BotController::LoadRecording(RecordingData data) {
    playback.Load(std::move(data.frames));
}

void BotController::PlaceAt(engine::Vec2 position) {
    GetObject().SetPosition(engine::Vec3(position, 0.f));
}

void BotController::Show(Character::ViewState state) {
    if (BotView* view = botView.Get()) view->SetState(state);
}

void BotController::MoveToStartPosition() {
    // Without frames there is no front() to read, so the rival stays where it is.
    if (!playback.HasFrames()) return;
    PlaceAt(playback.Frames().front().position);
    Show(Character::ViewState::Idle);
}

void BotController::StartReplay() {
    if (auto start = playback.Start()) PlaceAt(*start);
}

void BotController::FlipBotView(bool faceRight) {
    BotView* view = botView.Get();
    // Mirroring the view's object leaves the rival's root unscaled; the root is mirrored only when
    // there is no view.
    engine::Object& target = view ? view->GetObject() : GetObject();
    engine::Vec2 scale = target.LocalScale();
    // Taking abs first makes repeated calls harmless: a scale of 0.8 becomes -0.8 facing left and
    // stays -0.8 when asked again.
    scale.x = faceRight ? std::abs(scale.x) : -std::abs(scale.x);
    target.SetLocalScale(scale);
}

void BotController::OnUpdate() {
    if (!playback.IsStarted()) return;
    RecordingPlayback::Step step = playback.Update(GetTime().deltaTime);
    // An empty member of the step means no change, so the position, state or direction set earlier
    // remains.
    if (step.position) PlaceAt(*step.position);
    if (step.state) Show(*step.state);
    if (step.faceRight) FlipBotView(*step.faceRight);
}

}  // namespace Lumiro::Bots
