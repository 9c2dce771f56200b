/*
 * Converts interface rectangles to screen pixels and fits currency labels to their text.
 * AdjustCurrencyRect gathers the measurements, and CurrencyWidth does the plain arithmetic without
 * needing any interface object.
 */
#include "foundation/utilities/screen/rect_transform_extensions.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/text/text_system.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::Utilites {

engine::Rect RectTransformExtensions::ToScreenRect(const engine::RectTransform& rectTransform,
                                                   const engine::Canvas& canvas) {
    // With the bottom left seen at (10, 90) and the top right at (60, 20), the result runs from
    // (10, 20) to (60, 90).
    auto corners = rectTransform.WorldCorners();  // bottom left, top left, top right, bottom right
    engine::Vec2 bottomLeft = canvas.WorldToScreen(corners[0]);
    engine::Vec2 topRight = canvas.WorldToScreen(corners[2]);
    // Screen y grows downwards: the top right corner gives the smaller y.
    return {{bottomLeft.x, topRight.y}, {topRight.x, bottomLeft.y}};
}

float RectTransformExtensions::CurrencyWidth(int characters, float digitWidth, float minWidth,
                                             int defaultSymbolsCount, float rectWidthMax) {
    // Clamping at 0 keeps a short text at minWidth. With minWidth 100, digitWidth 20 and 3 default
    // symbols, 5 characters give 140; a rectWidthMax of 130 cuts that to 130.
    int extra = std::max(0, characters - defaultSymbolsCount);
    return std::min(minWidth + digitWidth * static_cast<float>(extra), rectWidthMax);
}

void RectTransformExtensions::AdjustCurrencyRect(engine::RectTransform& rect, engine::Label& textComponent,
                                                 float minWidth, int defaultSymbolsCount,
                                                 float rectWidthMax) {
    engine::TextFormat format = textComponent.Format();
    // Changes only the local copy of the format; the label keeps its own setting.
    format.autoSize = false;
    float digitWidth = textComponent.GetEngine().GetText().Measure("0", format).x;
    // Counts decoded characters, not bytes: a euro sign is three bytes in UTF-8 but widens the
    // label by one digit.
    auto characters = static_cast<int>(engine::DecodeUtf8(textComponent.Text()).size());
    rect.SetWidth(CurrencyWidth(characters, digitWidth, minWidth, defaultSymbolsCount, rectWidthMax));
}

}  // namespace Lumiro::Utilites
