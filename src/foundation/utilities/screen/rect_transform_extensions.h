#pragma once

#include "engine/core/math.h"

namespace engine {
class Canvas;
class Label;
class RectTransform;
}  // namespace engine

namespace Lumiro::Utilites {

/// Interface rectangles in screen terms, and currency labels sized to their digits.
class RectTransformExtensions {
public:
    /// The element's rectangle in screen pixels from the top left, from its bottom-left and top-right
    /// corners seen through `canvas` (its overlay space, or its camera for a world canvas). A rotated
    /// element gives the rectangle spanned by those two corners.
    [[nodiscard]] static engine::Rect ToScreenRect(const engine::RectTransform& rectTransform,
                                                   const engine::Canvas& canvas);
    /// Sets the width of `rect` (its height stays) to minWidth + w * max(0, n - defaultSymbolsCount),
    /// at most rectWidthMax, where n is the number of characters of the label's text and w the width of
    /// "0" in the label's font and size. Canvas units.
    static void AdjustCurrencyRect(engine::RectTransform& rect, engine::Label& textComponent, float minWidth,
                                   int defaultSymbolsCount, float rectWidthMax);
    /// The width AdjustCurrencyRect sets, for a text of `characters` characters and a "0" `digitWidth`
    /// wide.
    [[nodiscard]] static float CurrencyWidth(int characters, float digitWidth, float minWidth,
                                             int defaultSymbolsCount, float rectWidthMax);
};

}  // namespace Lumiro::Utilites
