#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/recording/recording_format.h"
#include "gameplay/rivals/replay/recording_playback.h"

namespace Lumiro {
struct RaceEvents;
}

namespace Lumiro::Bots {

class BotInfo;
class BotView;
class BotPlaybackSpeedController;

/// Moves a rival along its recording: it stands at the first frame from the level's start and
/// replays from the run's start (RunStarted), at the speed the speed control announces for it,
/// turning to its running direction and showing each frame's state. Rivals are moved by position
/// only; nothing in the level pushes them.
class BotController final : public engine::Component {
public:
    using Settings = RecordingPlayback::Settings;

    BotController() : BotController(Settings{}) {}
    explicit BotController(Settings settings) : playback(settings) {}

    /// Replays from `raceEvents`' RunStarted and follows `speedController`'s announcements for this
    /// rival (none: speed 1). Both must outlive the rival; the subscriptions end with it.
    void Initialize(RaceEvents& raceEvents, BotPlaybackSpeedController* speedController);

    /// Reads a recording file. A file that is no recording changes nothing and is answered with
    /// the reason (the caller decides what the rival does without one).
    std::optional<RecordingFormat::Error> LoadRecording(const std::filesystem::path& file);
    /// Takes frames that are already read.
    void LoadRecording(RecordingData data);

    /// Stands at the first frame's position, showing Idle.
    void MoveToStartPosition();
    /// From the first frame, now.
    void StartReplay();
    /// The speed the replay eases to: 1 the recorded pace, 0 waiting.
    void SetPlaybackSpeed(float speed) { playback.SetTargetSpeed(speed); }
    [[nodiscard]] bool IsBotLongStanding() const { return playback.IsLongStanding(); }
    /// Mirrors the view to face right (true) or left.
    void FlipBotView(bool faceRight);

    [[nodiscard]] const RecordingPlayback& Playback() const { return playback; }
    [[nodiscard]] bool IsReplayStarted() const { return playback.IsStarted(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(Character::ViewState state);
    void PlaceAt(engine::Vec2 position);

    RecordingPlayback playback;
    engine::Handle<BotInfo> botInfo;
    engine::Handle<BotView> botView;
    engine::ScopedConnection runStarted;
    engine::ScopedConnection speedChanged;
};

}  // namespace Lumiro::Bots
