#pragma once

#include "engine/core/math.h"

namespace engine {
class Label;
class UiElement;
}  // namespace engine

namespace Lumiro::UI::Kit {

/// How a text of the interface looks: bold, outlined in the palette's dark, with a short drop shadow.
/// Sizes are reference pixels of the 1920 x 1080 layout.
struct TextStyle {
    float fontSize = 40.f;
    engine::Color color = engine::Color::White;
    float outlineWidth = 4.f;  ///< About a tenth of the size; 0 for none (dark text on cards).
    float shadowDrop = 4.f;    ///< Downward shadow offset; 0 for none.
    bool evenDigits = false;   ///< Counters and clocks that change while shown.
    /// Shrinks to fit its box, never below this (0 keeps the size fixed).
    float minFontSize = 0.f;
};

/// The styles every screen uses.
namespace TextStyles {
inline constexpr TextStyle Title{
    .fontSize = 88.f, .outlineWidth = 8.f, .shadowDrop = 6.f, .minFontSize = 48.f};
inline constexpr TextStyle Heading{
    .fontSize = 60.f, .outlineWidth = 6.f, .shadowDrop = 5.f, .minFontSize = 36.f};
inline constexpr TextStyle Body{.fontSize = 42.f, .outlineWidth = 4.f, .minFontSize = 26.f};
inline constexpr TextStyle Caption{
    .fontSize = 32.f, .outlineWidth = 3.f, .shadowDrop = 3.f, .minFontSize = 22.f};
inline constexpr TextStyle Button{
    .fontSize = 56.f, .outlineWidth = 6.f, .shadowDrop = 5.f, .minFontSize = 30.f};
inline constexpr TextStyle Number{
    .fontSize = 52.f, .outlineWidth = 5.f, .shadowDrop = 4.f, .evenDigits = true, .minFontSize = 26.f};
/// Dark text without outline, on white cards and rows.
inline constexpr TextStyle OnCard{.fontSize = 40.f,
                                  .color = engine::Color::Hex(0x2b1d3aff),
                                  .outlineWidth = 0.f,
                                  .shadowDrop = 0.f,
                                  .minFontSize = 22.f};
}  // namespace TextStyles

/// Gives the label the style (size, colour, outline, shadow, auto-size, digits).
void ApplyStyle(engine::Label& label, const TextStyle& style);
/// The element's label (its own or its child's) in the style; returns the element.
engine::UiElement& Styled(engine::UiElement& element, const TextStyle& style);

}  // namespace Lumiro::UI::Kit
