#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
}
namespace Lumiro {
struct RaceEvents;
struct RaceLevel;
}  // namespace Lumiro

namespace Lumiro::Bots {

class BotInfo;
class IRaceProgress;

/// Keeps the race close by setting each rival's replay speed: faster while the player leads, slower
/// while the rival leads, back to normal for every rival the camera nearly shows, and, some seconds
/// after the player's finish, fast forward to the end of every recording. It only announces speeds;
/// each rival's controller eases towards its own.
class BotPlaybackSpeedController final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float accelerationFactor = 5.f;  ///< Speed gained per unit of the player's lead (lead 0.2: 2).
        float decelerationFactor = 1.f;  ///< Speed lost per unit of the rival's lead.
        float maxSpeedDelta = 1.f;       ///< Speeds stay within 1 - this and 1 + this.
        float overrideSpeed = 500.f;     ///< After the finish: one recorded frame each frame update.
        float overrideDelay = 4.f;       ///< Seconds of game time after the finish.
        float visibleMargin = 0.5f;      ///< Viewport fractions beyond the screen that count as seen.
    };
    /// Unset links are taken from the level scene's container at injection; the camera, when unset,
    /// is the first camera of the world at the first frame.
    struct Links {
        IRaceProgress* progress = nullptr;
        RaceEvents* raceEvents = nullptr;
        engine::Camera* camera = nullptr;
    };

    BotPlaybackSpeedController() : BotPlaybackSpeedController(Settings{}, Links{}) {}
    BotPlaybackSpeedController(Settings settings, Links links);

    Settings settings;

    /// A rival's speed has been set: (the rival, its speed; 1 is the recorded pace).
    engine::Signal<BotInfo&, float> OnBotSpeedChanged;

    /// The speed for a gap in progress (both in percent).
    [[nodiscard]] static float SpeedFromProgress(float playerProgress, float botProgress,
                                                 const Settings& settings);

    /// Fast forward from now (what the finish does after its delay).
    void ActivateOverrideSpeed();
    /// Back to speeds from progress.
    void DeactivateOverrideSpeed();
    [[nodiscard]] bool OverrideActive() const { return overrideActive; }

    /// The speed last set for a rival; nothing when none was.
    [[nodiscard]] std::optional<float> SpeedOf(const BotInfo& bot) const;

    void Inject(engine::Resolver& resolver) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetSpeed(BotInfo& bot, float speed);
    void RecomputeFromProgress();
    void OnPlayerProgress(float percent);
    void OnBotProgress(BotInfo& bot, float percent);
    [[nodiscard]] bool NearlyVisible(const BotInfo& bot) const;

    Links links;
    engine::Handle<engine::Camera> camera;
    std::vector<std::pair<engine::Handle<BotInfo>, float>> botPlaybackSpeeds;
    float currentPlayerProgress = 0.f;
    bool overrideActive = false;
    engine::ScopedConnection playerProgressChanged, botProgressChanged, levelFinished;
};

}  // namespace Lumiro::Bots
