/*
 * Connects button clicks to handlers that set one target object's active flag, with the mode
 * deciding which buttons are wired. A missing target turns the handlers into no-ops.
 */
#include "menus/controls/active_state_controller.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Lumiro::UI {

void ActiveStateController::Construct() {
    // All three are dropped first, because the code below reassigns just those of the current mode
    // whose buttons exist.
    toggled.Disconnect();
    activated.Disconnect();
    deactivated.Disconnect();
    if (parts.toggleMode) {
        if (parts.toggleButton)
            toggled = parts.toggleButton->OnClick.Connect(*this, [this] { ToggleActiveState(); });
        return;
    }
    if (parts.activateButton)
        activated = parts.activateButton->OnClick.Connect(*this, [this] { Activate(); });
    if (parts.deactivateButton)
        deactivated = parts.deactivateButton->OnClick.Connect(*this, [this] { Deactivate(); });
}

void ActiveStateController::ToggleActiveState() {
    // The flag is read at each click, so toggling stays right after Activate or Deactivate was
    // called.
    if (parts.targetObject) parts.targetObject->SetActive(!parts.targetObject->ActiveSelf());
}

void ActiveStateController::Activate() {
    if (parts.targetObject) parts.targetObject->SetActive(true);
}

void ActiveStateController::Deactivate() {
    if (parts.targetObject) parts.targetObject->SetActive(false);
}

}  // namespace Lumiro::UI
