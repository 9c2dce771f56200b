/*
 * Tests the frame's touches against a rectangle. The three rectangle queries share one search,
 * FirstOver, and differ only in the phase test they hand it; the other two queries read the touch
 * list directly and need no rectangle.
 */
#include "foundation/utilities/screen/input_utilities.h"

#include "engine/input/input.h"

namespace Lumiro::Utilites {
namespace {

// Walks the touches in list order and stops at the first that passes both the phase test and
// Inside. A touch in the rectangle with the wrong phase is passed over, so a later one can still
// match.
template <class Phase>
bool FirstOver(const engine::Input& input, const engine::Rect& rect, engine::Vec2& touchPosition,
               Phase phaseOk) {
    for (const engine::Touch& touch : input.Touches()) {
        if (phaseOk(touch.phase) && InputUtilities::Inside(rect, touch.position)) {
            touchPosition = touch.position;
            return true;
        }
    }
    // The output is written on failure too, so no old position survives. (0, 0) can also be a real
    // touch in the corner: only the return value tells them apart.
    touchPosition = engine::Vec2(0.f);
    return false;
}

}  // namespace

bool InputUtilities::IsTouchDownOverRect(const engine::Input& input, const engine::Rect& uiElementRect,
                                         engine::Vec2& touchPosition) {
    return FirstOver(input, uiElementRect, touchPosition,
                     [](engine::TouchPhase p) { return p == engine::TouchPhase::Began; });
}

bool InputUtilities::IsTouchUpOverRect(const engine::Input& input, const engine::Rect& uiElementRect,
                                       engine::Vec2& touchPosition) {
    return FirstOver(input, uiElementRect, touchPosition,
                     [](engine::TouchPhase p) { return p == engine::TouchPhase::Ended; });
}

bool InputUtilities::IsTouchHoldOverRect(const engine::Input& input, const engine::Rect& uiElementRect,
                                         engine::Vec2& touchPosition) {
    return FirstOver(input, uiElementRect, touchPosition, [](engine::TouchPhase) { return true; });
}

bool InputUtilities::IsTouch(const engine::Input& input, engine::Vec2& touchPosition) {
    auto touches = input.Touches();
    // front() on an empty list is undefined, so emptiness is tested first.
    touchPosition = touches.empty() ? engine::Vec2(0.f) : touches.front().position;
    return !touches.empty();
}

bool InputUtilities::IsTouchDown(const engine::Input& input) {
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace Lumiro::Utilites
