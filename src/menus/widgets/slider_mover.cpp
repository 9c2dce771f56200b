#include "menus/widgets/slider_mover.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::UI {

void SliderMover::SetParts(engine::RectTransform* fill, engine::RectTransform* container) {
    fillRect = fill;
    containerRect = container;
}

void SliderMover::Initialize() {
    if (!fillRect || !containerRect) return;
    startPosition = fillRect->AnchoredPosition();
    // A bar of fixed size (both anchors at one point) is as wide as its size; a stretched one is laid
    // out first, so that its width is its real one and not what it had before the first layout.
    bool fixed = containerRect->AnchorMin().x == containerRect->AnchorMax().x;
    if (!fixed) containerRect->ForceLayout();
    sliderMovementWidth = fixed ? containerRect->SizeDelta().x : containerRect->Width();
    SetSliderValueInstant(0.f);
}

float SliderMover::TargetX(float percentage) const {
    return startPosition.x + std::clamp(percentage, 0.f, 100.f) / 100.f * sliderMovementWidth;
}

void SliderMover::SetSliderValueInstant(float percentage) {
    if (!fillRect) {
        engine::Log::Error("The slider has no fill rectangle (FillRect is not assigned)");
        return;
    }
    moving.Kill();
    engine::Vec2 p = fillRect->AnchoredPosition();
    fillRect->SetAnchoredPosition({TargetX(percentage), p.y});
}

void SliderMover::SetValue(float percentage, float duration) {
    if (!fillRect) {
        engine::Log::Error("The slider has no fill rectangle (FillRect is not assigned)");
        return;
    }
    moving.Kill();
    engine::RectTransform* fill = fillRect.Get();
    moving = GetEngine()
                 .GetTweens()
                 .To([fill] { return fill->AnchoredPosition().x; },
                     [fill](float x) {
                         fill->SetAnchoredPosition({x, fill->AnchoredPosition().y});
                     },
                     TargetX(percentage), duration)
                 .SetTarget(*fill)
                 .SetOwner(*this);
}

}  // namespace Lumiro::UI
