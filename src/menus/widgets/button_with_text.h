#pragma once

#include <string_view>

#include "engine/scene/handle.h"
#include "menus/widgets/custom_button.h"

namespace engine {
class Label;
}

namespace Lumiro::UI {

/// A CustomButton with a caption (tab buttons, developer checkpoint buttons).
class ButtonWithText final : public CustomButton {
public:
    using CustomButton::CustomButton;

    void SetLabel(engine::Label* label);
    /// Sets the caption and makes the button interactable.
    void SetText(std::string_view text);

private:
    engine::Handle<engine::Label> submenuNameText;
};

}  // namespace Lumiro::UI
