#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

/// Shrinks a button while a finger holds it and springs it back on release or when the finger slides
/// off: `pressScale` times its resting scale over `duration` (ease-out quad), only while the button is
/// interactable. Needs a button on its own object; without one it logs that and does nothing. Drags
/// are not taken, so a scroll view behind the button keeps scrolling.
class ButtonPressEffect final : public engine::Component {
public:
    struct Settings {
        float pressScale = 0.9f;
        float duration = 0.1f;  ///< Seconds each way.
        /// Scales `scaleTarget` (when set and alive) instead of this object.
        bool scaleOtherObject = false;
        engine::Handle<engine::Object> scaleTarget;
    };

    ButtonPressEffect() = default;
    explicit ButtonPressEffect(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    void Press();
    void Release();
    [[nodiscard]] engine::Vec2 OriginalScale() const { return originalScale; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] engine::Object& Scaled() const;
    [[nodiscard]] bool CanAnimate() const;

    engine::Vec2 originalScale{1.f};
    engine::Handle<engine::Button> button;
    engine::ScopedConnection down, up, exit;
    engine::Tween scaleTween;
};
