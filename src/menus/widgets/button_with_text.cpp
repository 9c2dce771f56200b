/*
 * Writes the caption through a handle that may be empty; the button turns interactable either way.
 */
#include "menus/widgets/button_with_text.h"

#include "engine/ui/label.h"

namespace Lumiro::UI {

void ButtonWithText::SetLabel(engine::Label* label) {
    submenuNameText = label;
}

void ButtonWithText::SetText(std::string_view text) {
    if (engine::Label* label = submenuNameText.Get()) label->SetText(text);
    SetInteractable(true);
}

}  // namespace Lumiro::UI
