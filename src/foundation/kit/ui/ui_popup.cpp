/*
 * Wires a popup's buttons to hiding and offers accept and cancel handlers that also run a
 * callback.
 */
#include "foundation/kit/ui/ui_popup.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Brindle {

void UIPopup::OnCreate() {
    // The base wake fetches the canvas group that Show and Hide fade.
    UIView::OnCreate();
    auto hide = [this] { Hide(); };
    if (auto* background = GetObject().Get<engine::Button>()) background->OnClick.Connect(*this, hide);
    if (engine::Button* accept = parts.acceptButton.Get()) accept->OnClick.Connect(*this, hide);
    if (engine::Button* cancel = parts.cancelButton.Get()) cancel->OnClick.Connect(*this, hide);
}

void UIPopup::SetTitle(std::string_view text) {
    if (engine::Label* title = parts.titleText.Get()) title->SetText(text);
}

void UIPopup::OnAcceptClicked() {
    Hide();
    // Runs even if Hide did nothing; the check matters because calling an empty std::function
    // throws.
    if (OnAccept) OnAccept();
}

void UIPopup::OnCancelClicked() {
    Hide();
    if (OnCancel) OnCancel();
}

}  // namespace Brindle
