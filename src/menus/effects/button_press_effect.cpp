/*
 * Turns pointer events on the button's object into two short scale tweens, one towards the pressed
 * size and one back to rest. Creation records the resting scale, finds the button and connects the
 * handlers; both tweens share one field, so a new one replaces whichever is running.
 */
#include "menus/effects/button_press_effect.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"

engine::Object& ButtonPressEffect::Scaled() const {
    if (settings.scaleOtherObject && settings.scaleTarget) return *settings.scaleTarget;
    return GetObject();
}

bool ButtonPressEffect::CanAnimate() const {
    return button && button->IsInteractable();
}

void ButtonPressEffect::OnCreate() {
    engine::Vec2 scale = Scaled().LocalScale();
    // A scale of zero at creation would make both the pressed and the resting target zero, and the
    // button would vanish at its first press, so 1 is used instead.
    originalScale = (scale == engine::Vec2(0.f)) ? engine::Vec2(1.f) : scale;
    button = GetObject().Get<engine::Button>();
    if (!button) {
        engine::Log::Error("Button is null, effect needed button component");
        return;
    }
    auto* trigger = GetObject().Get<engine::EventTrigger>();
    if (!trigger) trigger = &GetObject().Add<engine::EventTrigger>();
    down = trigger->Down.Connect(*this, [this](engine::PointerEvent&) { Press(); });
    up = trigger->Up.Connect(*this, [this](engine::PointerEvent&) { Release(); });
    exit = trigger->Exit.Connect(*this, [this](engine::PointerEvent&) { Release(); });
}

void ButtonPressEffect::Press() {
    if (!CanAnimate()) return;
    scaleTween.Kill();
    scaleTween = engine::ScaleTo(Scaled(), originalScale * settings.pressScale, settings.duration)
                     .SetEase(engine::Ease::OutQuad)
                     .SetOwner(*this);
}

void ButtonPressEffect::Release() {
    if (!CanAnimate()) return;
    scaleTween.Kill();
    scaleTween = engine::ScaleTo(Scaled(), originalScale, settings.duration)
                     .SetEase(engine::Ease::OutQuad)
                     .SetOwner(*this);
}
