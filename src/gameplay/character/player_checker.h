#pragma once

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace Lumiro::Character {
class CharacterObject;
}

namespace Lumiro::Utilites {

/// Whether a collider belongs to the player: its object carries a CharacterObject and is tagged "Player".
class PlayerChecker {
public:
    static constexpr const char* PlayerTag = "Player";
    /// True with the character; false with nullptr otherwise.
    static bool IsPlayer(const engine::Collider& collider, Character::CharacterObject*& characterObject);
    /// The same test on the object the collision names (the other rigidbody's object, or the collider's).
    static bool IsPlayer(const engine::Collision& collision, Character::CharacterObject*& characterObject);
};

}  // namespace Lumiro::Utilites
