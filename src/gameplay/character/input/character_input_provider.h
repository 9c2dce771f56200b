#pragma once

namespace Lumiro::Character {

/// What steers the cat: a horizontal force and a jump that is held. Providers are polled (the movement
/// reads the jump once a frame and the force once a physics step) and keep no history.
class ICharacterInputProvider {
public:
    virtual ~ICharacterInputProvider() = default;
    /// Jump is held now.
    [[nodiscard]] virtual bool IsJump() = 0;
    /// In [-1, 1]: negative to the left, positive to the right.
    [[nodiscard]] virtual float GetHorizontalMoveForce() = 0;
};

}  // namespace Lumiro::Character
