#pragma once

#include "gameplay/character/input/character_input_provider.h"

namespace engine {
class Input;
}

namespace Lumiro::Character {

/// The keys: the input axis "Jump" (Space, Up, W) and the unramped axis "HorizontalFlat" (arrows, A and D),
/// so a key moves the cat at full speed from the first step. The input must outlive the provider.
class CharacterKeyboardInputProvider final : public ICharacterInputProvider {
public:
    explicit CharacterKeyboardInputProvider(const engine::Input& input) : input(input) {}

    [[nodiscard]] bool IsJump() override;
    [[nodiscard]] float GetHorizontalMoveForce() override;
    [[nodiscard]] bool IsHasAuthority() const { return true; }

private:
    const engine::Input& input;
};

}  // namespace Lumiro::Character
