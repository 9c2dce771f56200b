/*
 * Records the ids of fingers that land while the button is interactable, each id once; a lift
 * removes its own id and disabling forgets them all.
 */
#include "gameplay/character/controls/hold_button.h"

#include <algorithm>

namespace Lumiro::Controlls {

void HoldButton::OnPointerDown(engine::PointerEvent& e) {
    engine::Selectable::OnPointerDown(e);
    if (IsInteractable() && std::find(fingers.begin(), fingers.end(), e.pointerId) == fingers.end())
        fingers.push_back(e.pointerId);
}

void HoldButton::OnPointerUp(engine::PointerEvent& e) {
    engine::Selectable::OnPointerUp(e);
    std::erase(fingers, e.pointerId);
}

void HoldButton::OnDisable() {
    engine::Selectable::OnDisable();
    fingers.clear();
}

}  // namespace Lumiro::Controlls
