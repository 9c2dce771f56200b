#pragma once

#include "engine/scene/component.h"
#include "gameplay/character/input/on_screen_controls.h"

namespace Lumiro::Controlls {

/// The two-button movement scheme: a left and a right button. Holding both gives 0; so does a hidden
/// scheme, even while a finger still rests on a button.
class ButtonsMovementProvider final : public engine::Component {
public:
    ButtonsMovementProvider() = default;
    ButtonsMovementProvider(Character::IHoldButton* leftButton, Character::IHoldButton* rightButton)
        : leftButton(leftButton), rightButton(rightButton) {}

    /// -1, 0 or 1; 0 while disabled or while its object is not active in the scene.
    [[nodiscard]] float GetHorizontalMoveForce() const;

protected:
    void OnEnable() override;

private:
    Character::IHoldButton* leftButton = nullptr;  ///< Not owned; the level's interface owns the buttons.
    Character::IHoldButton* rightButton = nullptr;
};

}  // namespace Lumiro::Controlls
