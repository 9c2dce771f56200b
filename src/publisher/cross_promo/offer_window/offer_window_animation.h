#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace Korrin::VantorelExternals::CrossPromo {

/// The tweens of an offer window (the cross-promotion window and the community-server window share
/// them): fade the backdrop and the content, pop the panel, slide the header and the bottom in and pop
/// the body items one after the other. Every tween runs on real time, so the window moves while it holds
/// the game's time still. The window's parts are set after construction by its builder.
class OfferWindowAnimation final : public engine::Component {
public:
    struct Settings {
        float showDelay = 0.5f;  ///< Real seconds from Show to the first tween.
        float fade = 0.1f;       ///< Seconds of each fade.
        float slide = 100.f;     ///< Units the header and the bottom come from.
        float itemStagger = 0.05f;
    };

    OfferWindowAnimation() = default;
    explicit OfferWindowAnimation(Settings s) : settings(s) {}

    void Show(const std::function<void()>& onStart, std::function<void()> onComplete);
    void Hide(const std::function<void()>& onStart, std::function<void()> onComplete);
    void ShowContent(std::function<void()> onComplete);
    void HideContent(std::function<void()> onComplete);
    void AnimatePanel();
    void AnimateHeader();
    void AnimateBottom();
    void AnimateItems();
    void AnimateRewardPanel(float from, float to, float duration);

    engine::CanvasGroup* content = nullptr;
    engine::CanvasGroup* background = nullptr;
    engine::Handle<engine::Object> header, bottom, panel;
    std::vector<engine::Handle<engine::Object>> bodyItems;
    engine::CanvasGroup* rewardHolder = nullptr;
    engine::Tween scaleTween;  ///< The last item tween started.

    Settings settings;

private:
    void Slide(engine::Object& o, float offset);
    std::vector<engine::Vec2> itemScales;  ///< Each body item's own scale, taken once.
    engine::Vec2 headerHome{0.f}, bottomHome{0.f};
    bool homesTaken = false;
};

/// Turns its object for ever, one turn at a time, each of a random length between `time`'s two values,
/// on real time.
class Rotator final : public engine::Component {
public:
    float axis = 1.f;              ///< Turns per cycle; the sign is the direction.
    engine::Vec2 time{8.f, 12.f};  ///< Shortest and longest seconds of one turn.
    engine::Ease curva = engine::Ease::Linear;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> Turn();
};

/// Pulses its object's scale between its own and that plus `scaleAmplitude`, after a random start
/// delay of game time; the pulse itself runs on real time.
class UpDownScaler final : public engine::Component {
public:
    engine::Vec2 randomStartTime{0.f, 0.3f};
    engine::Vec2 scaleAmplitude{0.06f, 0.06f};
    float scaleTime = 1.2f;  ///< Seconds of one whole pulse.
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Vec2 startScale{1.f}, finishScale{1.f};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> Pulse();
};

}  // namespace Korrin::VantorelExternals::CrossPromo
