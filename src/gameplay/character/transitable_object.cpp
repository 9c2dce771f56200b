/*
 * Finds the character this receiver belongs to by searching upwards through the object hierarchy.
 */
#include "gameplay/character/transitable_object.h"

#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"

namespace Lumiro::Character {

CharacterObject* TransitableObject::GetCharacterObject() const {
    return GetObject().GetInParent<CharacterObject>();
}

}  // namespace Lumiro::Character
