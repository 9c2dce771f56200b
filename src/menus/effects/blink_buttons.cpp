/*
 * Builds one beat of two tweens, out and back, and has its completion call Pulse again, so a
 * random factor is drawn afresh for each beat. The resting scale is read once at creation and both
 * tweens are computed from it, so repeated beats cannot drift in size.
 */
#include "menus/effects/blink_buttons.h"

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"

engine::Object& BlinkButtons::Target() const {
    return settings.targetRectTransform ? *settings.targetRectTransform : GetObject();
}

void BlinkButtons::OnCreate() {
    originalScale = Target().LocalScale();
}

void BlinkButtons::OnEnable() {
    Pulse();
}

void BlinkButtons::OnDisable() {
    pulse.Kill();
}

void BlinkButtons::Pulse() {
    float factor = settings.useRandomScale
                       ? GetEngine().GetRandom().Range(settings.minScaleFactor, settings.maxScaleFactor)
                       : settings.scaleFactor;
    engine::Object& target = Target();
    engine::Sequence beat = GetEngine().GetTweens().CreateSequence();
    // A resting scale of 1 with the default settings grows to 1.2 and returns, one second in all.
    beat.Append(engine::ScaleTo(target, originalScale * factor, settings.animationDuration)
                    .SetEase(settings.easeType1))
        .Append(
            engine::ScaleTo(target, originalScale, settings.animationDuration).SetEase(settings.easeType2));
    beat.SetOwner(*this).OnComplete([this] { Pulse(); });
    pulse = beat;
}
