#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Character {

/// What the mobile provider reads of an on-screen stick: a component on the stick's object, which the
/// provider shows or hides when the movement scheme changes.
class JoystickInput : public engine::Component {
public:
    /// In [-1, 1]; 0 from creation and after each release of the finger.
    [[nodiscard]] virtual float Horizontal() const = 0;
};

/// What the two-button scheme reads of an on-screen button.
class IHoldButton {
public:
    virtual ~IHoldButton() = default;
    /// A finger holds it now.
    [[nodiscard]] virtual bool IsDown() const = 0;
    virtual void SetInteractable(bool value) = 0;
};

}  // namespace Lumiro::Character
