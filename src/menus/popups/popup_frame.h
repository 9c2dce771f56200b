#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "menus/popups/menu_popup.h"

namespace engine {
class UiElement;
}

namespace Lumiro::UI::Kit {

/// A popup's frame as built: its full-screen root, the panel to fill, and what MenuPopup animates.
struct PopupFrame {
    engine::UiElement* root = nullptr;
    engine::UiElement* panel = nullptr;
    MenuPopup::Frame frame;
};

/// The shared frame of every popup under `canvas`: a dimmed background that closes it, the panel of
/// `size` reference units with its title ribbon, and the close button ("CloseButton"). With
/// `aboveBanner` (popups of the menu, where the banner shows) the panel is centred in the part of the
/// screen above the banner's strip.
PopupFrame BuildPopupFrame(engine::UiElement& canvas, std::string_view name, std::string_view title,
                           engine::Vec2 size, bool aboveBanner = false);

/// Gives a toggle's label the popups' body text style.
void StyleToggleLabel(engine::UiElement& toggle);

}  // namespace Lumiro::UI::Kit
