/*
 * Fades one graphic between the alpha it had on creation and a pressed alpha. A new fade kills the
 * tween already targeting the graphic, so a press during the delay after a release cancels the
 * fade back.
 */
#include "gameplay/character/controls/controls_button_effect.h"

#include <cmath>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/graphic.h"

namespace Lumiro::UI {

void ControlsButtonEffect::OnCreate() {
    if (!buttonImage) buttonImage = GetObject().Get<engine::Graphic>();
    if (buttonImage) originalAlpha = buttonImage->Alpha();
}

void ControlsButtonEffect::FadeTo(float alpha, float delay) {
    engine::Graphic* image = buttonImage.Get();
    if (!image) return;
    auto& tweens = GetEngine().GetTweens();
    tweens.KillTarget(image);
    // The lambdas keep a handle and test it on each call, so a graphic destroyed during the fade
    // is no longer touched.
    engine::Handle<engine::Graphic> target = image;
    tweens
        .To([target] { return target ? target->Alpha() : 0.f; },
            [target](float a) {
                if (target) target->SetAlpha(a);
            },
            alpha, settings.fadeDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(delay)
        .SetTarget(*image)
        .SetOwner(*this);
}

void ControlsButtonEffect::OnButtonPressed() {
    isButtonPressed = true;
    engine::Graphic* image = buttonImage.Get();
    if (!image) return;
    GetEngine().GetTweens().KillTarget(image);
    // An alpha within 0.05 of the target is left alone: with a target of 0.5, 0.53 stays as it is
    // and 0.6 fades.
    if (std::abs(image->Alpha() - settings.targetAlpha) > 0.05f) FadeTo(settings.targetAlpha, 0.f);
}

void ControlsButtonEffect::OnButtonReleased() {
    isButtonPressed = false;
    FadeTo(originalAlpha, settings.delayBeforeFadeIn);
}

}  // namespace Lumiro::UI
