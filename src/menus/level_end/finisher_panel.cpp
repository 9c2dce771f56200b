/*
 * Recolours a result row in the player's palette, skipping either image when its handle is empty.
 */
#include "menus/level_end/finisher_panel.h"

#include "engine/ui/ui_image.h"
#include "menus/kit/kit_palette.h"

namespace Lumiro::UI {

void FinisherPanel::SetPlayerPanelColor() {
    if (parts.panelImage) parts.panelImage->SetColor(Kit::Palette::PlayerRow);
    if (parts.placePanelImage) parts.placePanelImage->SetColor(Kit::Palette::PlayerPlace);
}

}  // namespace Lumiro::UI
