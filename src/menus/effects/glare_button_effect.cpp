/*
 * Moves the glare by tweening its anchored x from one side of the button to the other, then
 * schedules the next pass with a delayed call. The field sweep holds either the moving tween or
 * the waiting call, so a single Kill in OnDisable or OnEnable stops the loop in both phases.
 */
#include "menus/effects/glare_button_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"

// The corners are taken relative to the pivot, since rotation turns about it. A 40 x 100 glare
// with a centred pivot reaches 20 when upright but 50 when turned by 90 degrees.
float GlareButtonEffect::HorizontalReach(engine::Vec2 size, engine::Vec2 pivot, float degrees) {
    float w = size.x, h = size.y, px = pivot.x, py = pivot.y;
    float theta = degrees * 3.14159265f / 180.f;
    float c = std::cos(theta), s = std::sin(theta);
    const engine::Vec2 corners[] = {{-w * px, h * (1.f - py)},
                                    {w * (1.f - px), h * (1.f - py)},
                                    {-w * px, -h * py},
                                    {w * (1.f - px), -h * py}};
    float reach = 0.f;
    for (engine::Vec2 p : corners) reach = std::max(reach, std::abs(p.x * c - p.y * s));
    return reach;
}

void GlareButtonEffect::OnCreate() {
    parentRect = GetObject().Get<engine::RectTransform>();
}

void GlareButtonEffect::OnEnable() {
    sweep.Kill();
    Sweep();
}

void GlareButtonEffect::OnDisable() {
    sweep.Kill();
}

void GlareButtonEffect::Sweep() {
    engine::RectTransform* glare = settings.blinkImage.Get();
    engine::RectTransform* parent = parentRect.Get();
    if (!glare || !parent) return;
    // The first sweep may come before the screen has been laid out.
    parent->ForceLayout();
    float width = parent->Width();
    float reach = HorizontalReach(glare->Size(), glare->Pivot(), glare->GetObject().LocalRotation());
    float y = glare->AnchoredPosition().y;
    glare->SetAnchoredPosition({-width / 2.f - reach, y});
    engine::Handle<engine::RectTransform> target = glare;
    sweep = GetEngine()
                .GetTweens()
                .FromTo<float>(
                    [target](float x) {
                        // The handle is tested at each step because the glare may be destroyed
                        // during a sweep; y is read again so that other vertical moves are kept.
                        if (target) target->SetAnchoredPosition({x, target->AnchoredPosition().y});
                    },
                    -width / 2.f - reach, width / 2.f + reach, settings.animationTime)
                .SetEase(engine::Ease::InOutSine)
                .SetOwner(*this)
                .OnComplete([this] {
                    // The loop ends here when the object is hidden, and OnEnable starts it again.
                    if (!GetObject().ActiveInHierarchy()) return;
                    sweep = GetEngine().GetTweens().DelayedCall(
                        settings.delayBetweenLoops, [this] { Sweep(); }, *this);
                });
}
