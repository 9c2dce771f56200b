#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Graphic;
}

namespace Lumiro::UI {

/// A control button fades while pressed (so the thumb sees the game through it) and comes back a
/// moment after it is released, unless pressed again by then.
class ControlsButtonEffect final : public engine::Component,
                                   public engine::PointerDownHandler,
                                   public engine::PointerUpHandler {
public:
    struct Settings {
        float fadeDuration = 0.2f;       ///< Seconds, each way.
        float delayBeforeFadeIn = 0.1f;  ///< Seconds after the release.
        float targetAlpha = 0.5f;
    };

    /// `buttonImage`: what fades; the graphic on this object when none.
    explicit ControlsButtonEffect(engine::Graphic* buttonImage = nullptr) : buttonImage(buttonImage) {}
    ControlsButtonEffect(engine::Graphic* buttonImage, Settings settings)
        : settings(settings), buttonImage(buttonImage) {}

    void OnButtonPressed();
    void OnButtonReleased();
    void OnPointerDown(engine::PointerEvent&) override { OnButtonPressed(); }
    void OnPointerUp(engine::PointerEvent&) override { OnButtonReleased(); }

protected:
    void OnCreate() override;

private:
    void FadeTo(float alpha, float delay);

    Settings settings;
    engine::Handle<engine::Graphic> buttonImage;
    float originalAlpha = 1.f;
    bool isButtonPressed = false;
};

}  // namespace Lumiro::UI
