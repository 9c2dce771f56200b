/*
 * Builds each round as one sequence of random hops laid end to end plus a settling move, and its
 * completion calls Shake for the next round with new random points. All positions are computed
 * from the resting place recorded at creation, so moving the element elsewhere later does not move
 * the centre of the shake.
 */
#include "menus/effects/ui_shake.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"

UIShake::Steps UIShake::StepsFor(float duration) {
    if (duration <= 0.f) return {};
    // The small subtraction keeps a quotient just above a whole number from adding a hop. A
    // duration of 0.5 gives 2.5, so three hops of about 0.167 seconds.
    int count = static_cast<int>(std::ceil(duration / 0.2f - 1e-4f));
    return {count, duration / static_cast<float>(count)};
}

void UIShake::OnCreate() {
    if (!settings.uiElement) settings.uiElement = GetObject().Get<engine::RectTransform>();
    if (settings.uiElement) originalPosition = settings.uiElement->AnchoredPosition();
}

void UIShake::Shake() {
    engine::RectTransform* element = settings.uiElement.Get();
    if (!element) return;
    shake.Kill();
    element->SetAnchoredPosition(originalPosition);
    engine::Handle<engine::RectTransform> target = element;
    auto move = [target](engine::Vec2 p) {
        if (target) target->SetAnchoredPosition(p);
    };
    engine::Tweener& tweens = GetEngine().GetTweens();
    engine::Random& random = GetEngine().GetRandom();
    Steps steps = StepsFor(settings.duration);
    engine::Sequence s = tweens.CreateSequence();
    // Each round passes through here, so the delay comes before every one of them.
    float start = settings.useDelay ? settings.delayTime : 0.f;
    for (int i = 0; i < steps.count; ++i) {
        engine::Vec2 offset{random.Range(-settings.intensity, settings.intensity) / 2.f,
                            random.Range(-settings.intensity, settings.intensity) / 2.f};
        // There and back once within the step.
        s.Insert(
            start + static_cast<float>(i) * steps.step,
            tweens.FromTo<engine::Vec2>(move, originalPosition, originalPosition + offset, steps.step / 2.f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(2, engine::LoopType::Yoyo));
    }
    // The hops fill exactly the duration, so settling begins as the last one ends. With the
    // defaults that is five hops of 0.2 seconds and 0.2 more to settle.
    s.Insert(
        start + settings.duration,
        tweens
            .To<engine::Vec2>([target] { return target ? target->AnchoredPosition() : engine::Vec2(0.f); },
                              move, originalPosition, steps.step)
            .SetEase(engine::Ease::OutQuad));
    s.SetOwner(*this).OnComplete([this] { Shake(); });
    shake = s;
}
