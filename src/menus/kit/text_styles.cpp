/*
 * Applies a text style to a label, either directly or by finding the label that belongs to an
 * element. Outline colour and wrapping are fixed here, not taken from the style.
 */
#include "menus/kit/text_styles.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "menus/kit/kit_palette.h"

namespace Lumiro::UI::Kit {

void ApplyStyle(engine::Label& label, const TextStyle& style) {
    engine::TextFormat& format = label.EditFormat();
    format.fontSize = style.fontSize;
    format.evenDigits = style.evenDigits;
    format.wrap = false;
    // A minimum of 0 turns auto-sizing off; otherwise the text may shrink from fontSize down to
    // that minimum.
    format.autoSize = style.minFontSize > 0.f;
    format.minSize = style.minFontSize;
    format.maxSize = style.fontSize;
    label.SetColor(style.color);
    label.SetOutline(Palette::Outline, style.outlineWidth);
    // The else branch clears the shadow, so a restyled label does not keep an old one.
    if (style.shadowDrop > 0.f)
        label.SetShadow(engine::Color::Hex(0x1a103080), {0.f, style.shadowDrop}, 2.f);
    else
        label.effects.shadowColor = engine::Color::Clear;
}

engine::UiElement& Styled(engine::UiElement& element, const TextStyle& style) {
    element.FontSize(style.fontSize);  // makes the label when the element has none
    engine::Object& object = element.GetObject();
    engine::Label* label = object.Get<engine::Label>();
    // The element's own label wins, then a child named "Label", then one found deeper.
    if (engine::Object* child = label ? nullptr : object.Find("Label")) label = child->Get<engine::Label>();
    if (!label) label = object.GetInChildren<engine::Label>(true);
    if (label) ApplyStyle(*label, style);
    return element;
}

}  // namespace Lumiro::UI::Kit
