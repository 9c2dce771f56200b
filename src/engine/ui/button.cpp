/*
 * Sends pointer clicks through Press, which raises OnClick only while interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnPointerClick(PointerEvent&) {
    Press();
}

}  // namespace engine
