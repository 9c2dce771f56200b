#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/handle.h"
#include "foundation/kit/ui/ui_view.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Brindle {

/// A view with a title and accept and cancel buttons. Its object carries an image, a canvas group and a
/// button that covers the popup's background: a tap on the background, on accept or on cancel hides it.
class UIPopup : public UIView {
public:
    struct Parts {
        engine::Handle<engine::Label> titleText;      ///< May be empty.
        engine::Handle<engine::Button> acceptButton;  ///< May be empty.
        engine::Handle<engine::Button> cancelButton;  ///< May be empty.
    };

    UIPopup() = default;
    UIPopup(UIView::Settings settings, Parts parts) : UIView(std::move(settings)), parts(std::move(parts)) {}

    void SetTitle(std::string_view text);
    /// Hides, then calls OnAccept. For buttons wired by a screen's builder.
    void OnAcceptClicked();
    /// Hides, then calls OnCancel.
    void OnCancelClicked();

    [[nodiscard]] Parts& GetParts() { return parts; }

    std::function<void()> OnAccept;
    std::function<void()> OnCancel;

protected:
    /// The view's wake, then Hide on a click of the background, of accept and of cancel.
    void OnCreate() override;

private:
    Parts parts;
};

}  // namespace Brindle
