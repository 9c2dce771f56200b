/*
 * Subscribes to the toggle on enabling and unsubscribes on disabling, passing each change to the
 * derived class's OnToggle.
 */
#include "menus/controls/toggle_user.h"

#include "engine/ui/toggle.h"

namespace Lumiro::UI {

void ToggleUser::OnEnable() {
    if (toggleElement)
        changed = toggleElement->OnValueChanged.Connect(*this, [this](bool value) { OnToggle(value); });
}

void ToggleUser::OnDisable() {
    changed.Disconnect();
}

}  // namespace Lumiro::UI
