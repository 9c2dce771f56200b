/*
 * Builds button sprite paths from a colour name and a part suffix, so gold and the right half give
 * "ui/button_gold_right".
 */
#include "menus/kit/kit_art.h"

namespace Lumiro::UI::Kit {

namespace {
std::string_view ColorName(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return "green";
        case ButtonColor::Gold:
            return "gold";
        case ButtonColor::Blue:
            return "blue";
        case ButtonColor::Coral:
            return "coral";
        case ButtonColor::Violet:
            return "violet";
    }
    // Reached just by a value outside the enum, such as one cast from a number; green is the
    // fallback.
    return "green";
}
}  // namespace

std::string ButtonHalfSprite(ButtonColor color, bool left) {
    return "ui/button_" + std::string(ColorName(color)) + (left ? "_left" : "_right");
}

std::string RoundButtonSprite(ButtonColor color) {
    return "ui/button_" + std::string(ColorName(color)) + "_round";
}

}  // namespace Lumiro::UI::Kit
