/*
 * Reads the input axes afresh on each call and stores nothing; any nonzero "Jump" value, even a
 * negative one, counts as held.
 */
#include "gameplay/character/input/character_keyboard_input_provider.h"

#include "engine/input/input.h"

namespace Lumiro::Character {

bool CharacterKeyboardInputProvider::IsJump() {
    return input.GetAxis("Jump") != 0.f;
}

float CharacterKeyboardInputProvider::GetHorizontalMoveForce() {
    return input.GetAxis("HorizontalFlat");
}

}  // namespace Lumiro::Character
