#pragma once

#include "engine/ui/ui_builder.h"

namespace app {

/// The outdoor backdrop the menu-side screens share, drawn in a canvas of its own below their
/// content: a sun, drifting clouds and two rolling hills in the palette's greens. With `aboveBanner`
/// the hills stand on the banner's strip where it is taller than on a 16:9 screen.
void BuildBackdrop(engine::UiBuilder& ui, bool aboveBanner = false);

/// A title in the game's lettering: bold, gold, with a thick dark outline and a deep shadow.
engine::UiElement& LogoLabel(engine::UiElement& parent, std::string_view text, float fontSize,
                             std::string_view name);

}  // namespace app
