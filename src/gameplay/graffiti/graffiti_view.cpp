/*
 * Passes the interactable state on to the button while its handle still resolves.
 */
#include "gameplay/graffiti/graffiti_view.h"

#include "engine/ui/button.h"
#include "gameplay/graffiti/cooldown_view.h"

namespace Lumiro::UI {

void GraffitiView::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

}  // namespace Lumiro::UI
