/*
 * Merges the listed providers into one jump flag and one force, skipping null entries; an empty
 * list gives no jump and a force of 0.
 */
#include "gameplay/character/input/character_local_inputs_provider.h"

#include <algorithm>

namespace Lumiro::Character {

bool CharacterLocalInputsProvider::IsJump() {
    for (const auto& provider : localInputProviders)
        if (provider && provider->IsJump()) return true;
    return false;
}

float CharacterLocalInputsProvider::GetHorizontalMoveForce() {
    float sum = 0.f;
    for (const auto& provider : localInputProviders)
        if (provider) sum += provider->GetHorizontalMoveForce();
    return std::clamp(sum, -1.f, 1.f);
}

}  // namespace Lumiro::Character
