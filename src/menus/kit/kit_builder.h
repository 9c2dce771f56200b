#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_palette.h"
#include "menus/kit/text_styles.h"

namespace engine {
class Object;
class UiElement;
}  // namespace engine

/// The interface kit: a few builders over engine::UiBuilder that give every screen the same panels,
/// buttons, counters and bars. Each adds its part to `parent` (inside a container, beside anything
/// else) and returns the part's element for placing:
///
///     auto& panel = Kit::Panel(canvas, "RewardPanel", {1400, 860});
///     Kit::Ribbon(panel, "Title", "YOU WIN!").Anchor(Anchor::Top).Position(0, 40);
///     Kit::Button(panel, "NextButton", "NEXT", {.color = Kit::ButtonColor::Green})
///         .Anchor(Anchor::Bottom).Position(0, 90);
///
/// Names are the objects' names: outside scripts tap them (`tap @NextButton`). Parts are made centred
/// at their size, and re-anchoring them keeps it. (Anchor keeps an element's laid-out size: on an
/// element of your own, anchor it first, then size it.)
namespace Lumiro::UI::Kit {

/// A full-screen veil that dims what is behind a screen and takes its taps.
engine::UiElement& Dimmer(engine::UiElement& parent, std::string_view name = "Dimmer",
                          engine::Color color = Palette::Dimmer);

/// A nine-sliced panel with a soft shadow under it. Returns the panel (a container); its face image
/// is the child "Face" (tint it with `tint`, not with Color on the panel).
engine::UiElement& Panel(engine::UiElement& parent, std::string_view name, engine::Vec2 size,
                         engine::Color tint = Palette::Panel, std::string_view sprite = Art::Panel);

/// A label in a kit style, named `name` (the text when empty).
engine::UiElement& Text(engine::UiElement& parent, std::string_view text, const TextStyle& style,
                        std::string_view name = {});

/// A title on a ribbon, `width` wide. Its caption is the label "<name>Text".
engine::UiElement& Ribbon(engine::UiElement& parent, std::string_view name, std::string_view text,
                          float width = 900.f);

struct ButtonLook {
    ButtonColor color = ButtonColor::Green;
    engine::Vec2 size{440.f, 128.f};
    std::string_view icon;  ///< Drawn left of the caption; none when empty.
    TextStyle text = TextStyles::Button;
    bool glare = false;  ///< A glint sweeps across it now and then (the screen's main action).
};

/// The styled two-halves button: an engine::Button driven by a LumiroButtonUI, with the halves
/// "Left" and "Right" and the caption "Label". Use LumiroButtonUI::IsInteractable to switch it.
engine::UiElement& Button(engine::UiElement& parent, std::string_view name, std::string_view caption,
                          const ButtonLook& look = {});

/// A round button with an icon (back, close, settings) that shrinks while pressed.
engine::UiElement& IconButton(engine::UiElement& parent, std::string_view name, std::string_view icon,
                              ButtonColor color = ButtonColor::Violet, float size = 128.f);

/// An icon with a number in a pill (coins, gems, stars). The number is the label "<name>Text"; the icon
/// the image "<name>Icon", overlapping the pill's left end.
engine::UiElement& Counter(engine::UiElement& parent, std::string_view name, std::string_view icon,
                           engine::Vec2 size = {300.f, 92.f}, std::string_view text = "0");

/// A progress bar: the track, with the filled image "<name>Fill" (horizontal, from the left).
engine::UiElement& Bar(engine::UiElement& parent, std::string_view name, engine::Vec2 size);

/// A part found by name anywhere below `root`; null when there is none.
engine::Object* FindPart(engine::Object& root, std::string_view name);

}  // namespace Lumiro::UI::Kit
