#pragma once

#include "engine/core/math.h"

namespace engine {
class Input;
}

namespace Lumiro::Utilites {

/// Touches of the current frame against screen rectangles. Rectangles and positions are screen pixels
/// from the top left; a rectangle holds its min edges and not its max edges (min <= p < max), so two
/// rectangles that meet never both hold a touch. The touch given back is the first one in the input's
/// list that qualifies, else (0, 0).
class InputUtilities {
public:
    /// A touch that began this frame lies in the rectangle.
    static bool IsTouchDownOverRect(const engine::Input& input, const engine::Rect& uiElementRect,
                                    engine::Vec2& touchPosition);
    /// A touch that was lifted this frame (not cancelled) lies in the rectangle.
    static bool IsTouchUpOverRect(const engine::Input& input, const engine::Rect& uiElementRect,
                                  engine::Vec2& touchPosition);
    /// Any touch of this frame, whatever its phase, lies in the rectangle.
    static bool IsTouchHoldOverRect(const engine::Input& input, const engine::Rect& uiElementRect,
                                    engine::Vec2& touchPosition);
    /// There is at least one touch; the position is the first one's.
    static bool IsTouch(const engine::Input& input, engine::Vec2& touchPosition);
    /// Any touch began this frame.
    static bool IsTouchDown(const engine::Input& input);

    /// min <= p < max on both axes.
    [[nodiscard]] static bool Inside(const engine::Rect& rect, engine::Vec2 p) {
        return p.x >= rect.min.x && p.x < rect.max.x && p.y >= rect.min.y && p.y < rect.max.y;
    }
};

}  // namespace Lumiro::Utilites
