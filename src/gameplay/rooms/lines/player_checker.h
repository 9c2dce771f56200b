#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"

namespace Lumiro::Utilites::PlayerChecker {

/// The player test of hazards, gates and the finish: the collider's own object carries the character
/// component `CharacterObject` and is tagged "Player". A template over the character type, which lives
/// with the character.
template <class CharacterObject>
bool IsPlayer(const engine::Object& object, CharacterObject*& characterObject) {
    characterObject = object.CompareTag("Player") ? object.Get<CharacterObject>() : nullptr;
    return characterObject != nullptr;
}

template <class CharacterObject>
bool IsPlayer(const engine::Collider& collider, CharacterObject*& characterObject) {
    return IsPlayer(collider.GetObject(), characterObject);
}

/// The same test on the object the collision names (the other body's object, or the other collider's).
template <class CharacterObject>
bool IsPlayer(const engine::Collision& collision, CharacterObject*& characterObject) {
    characterObject = nullptr;
    return collision.collider && IsPlayer(collision.GetObject(), characterObject);
}

}  // namespace Lumiro::Utilites::PlayerChecker
