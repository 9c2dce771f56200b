#pragma once

namespace engine {
class Collider;
}

namespace Lumiro::Character {
class CharacterObject;
}
namespace Lumiro::Bots {
class BotInfo;
}

namespace Lumiro {

/// The player's character that owns the collider (a CharacterObject tagged "Player" on its object or
/// its body's), or nullptr.
[[nodiscard]] Character::CharacterObject* FindPlayerOf(const engine::Collider& collider);
[[nodiscard]] inline bool IsPlayerCollider(const engine::Collider& collider) {
    return FindPlayerOf(collider) != nullptr;
}
/// The rival that owns the collider (a BotInfo on an object tagged "Bot", from the collider's body
/// up), or nullptr.
[[nodiscard]] Bots::BotInfo* FindRivalOf(const engine::Collider& collider);

}  // namespace Lumiro
