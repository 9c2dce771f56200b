#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class AnimatedText;
namespace engine {
class Label;
class Object;
class RectTransform;
class UiImage;
}  // namespace engine
namespace Corvel {
class RewardService;
}
namespace Lumiro {
class GuideRoomsTracker;
namespace LevelManagement {
class LevelInfo;
class LevelStatesHandler;
}  // namespace LevelManagement
}  // namespace Lumiro

namespace Lumiro {

/// The in-level HUD: the coin balance (a coin flies from each picked-up coin to the counter, a "+10"
/// floats up, counting on as "+20", "+30" while more arrive in quick succession, and the number
/// counts on), the running time, the settings button and, on the guided first
/// level, the action buttons, which appear as the rooms that teach them are reached.
class GameplayView final : public engine::Component, public engine::Injectable {
public:
    struct Parts {
        engine::Handle<engine::Label> moneyText;
        engine::Handle<engine::RectTransform> moneyRect;  ///< Widened with the number.
        engine::Handle<engine::UiImage> moneyIcon;        ///< Where the flying coins go.
        engine::Handle<AnimatedText> animatedText;
        engine::Handle<engine::Object> levelStopwatchView;
        engine::Handle<engine::Object> settingsButton, graffitiButton, jumpButtonRect;
    };
    struct Links {
        Corvel::RewardService* rewardService = nullptr;
        LevelManagement::LevelStatesHandler* levelStatesHandler = nullptr;
        GuideRoomsTracker* guideRoomsTracker = nullptr;
    };
    struct Settings {
        float moneyRectWidthMax = 420.f;  ///< Canvas units; the box never grows past it.
        int defaultSymbolsCount = 3;      ///< Digits that fit the box as laid out.
    };

    GameplayView(Parts parts, Links links, Settings settings)
        : parts(std::move(parts)), links(links), settings(settings) {}

    void Inject(engine::Resolver& resolver) override;

    /// A coin of `amount` picked up at `moneyPosition` (world); `moneyValue` is the balance to show.
    void OnMoneyCollected(std::int64_t moneyValue, engine::Vec3 moneyPosition, std::int32_t amount);
    /// Fits the coin box to the number shown.
    void FitMoneyRect();
    [[nodiscard]] float InitialMoneyRectWidth() const { return initialMoneyRectWidth; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void LevelStarted(LevelManagement::LevelInfo& level);
    void LevelFinished(LevelManagement::LevelInfo& level);
    [[nodiscard]] bool GuideLessonsRunning(const LevelManagement::LevelInfo& level) const;
    static void Show(const engine::Handle<engine::Object>& object, bool shown);
    void CountTo(std::int64_t value);

    Parts parts;
    Links links;
    Settings settings;
    float initialMoneyRectWidth = 240.f;
    bool jumpTaught = false, graffitiTaught = false;  ///< Their lesson rooms were reached.
    engine::ScopedConnection moneyCollected, started, finishedLevel, jumpRoom, graffitiRoom;
};

}  // namespace Lumiro
