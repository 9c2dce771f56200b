#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Dropdown;
}

namespace Lumiro::Character {
class CharacterMobileInputProvider;
}

namespace Lumiro::UI {

/// A drop-down listing the on-screen movement schemes by name; choosing one shows it. Must wake after
/// the mobile provider (which builds its schemes when it wakes).
class ControlsSelector final : public engine::Component {
public:
    ControlsSelector(Character::CharacterMobileInputProvider& inputProvider,
                     engine::Dropdown& controlsDropdown);

protected:
    void OnCreate() override;

private:
    void OnValueChanged(int index);

    Character::CharacterMobileInputProvider& inputProvider;
    engine::Handle<engine::Dropdown> controlsDropdown;
};

}  // namespace Lumiro::UI
