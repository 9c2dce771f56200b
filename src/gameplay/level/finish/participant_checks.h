#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace Lumiro::Character {
class CharacterObject;
}

namespace Lumiro {

/// What a rival shows the finish line: who it is (an identity that no other participant shares, names
/// aside) and the nickname shown. A rival's object tagged "Bot" carries a component implementing it.
class IRaceRival {
public:
    virtual ~IRaceRival() = default;
    [[nodiscard]] virtual std::uint64_t RivalId() const = 0;
    [[nodiscard]] virtual const std::string& RivalNickname() const = 0;
    /// The rival's animated figure, for the podium to copy its skin; may be null.
    [[nodiscard]] virtual engine::Object* RivalFigure() const = 0;
};

/// The player's character that owns the collider (on the collider's body object or above it, tagged
/// "Player"), or nullptr.
[[nodiscard]] Character::CharacterObject* FindPlayerOf(const engine::Collider& collider);
[[nodiscard]] inline bool IsPlayerCollider(const engine::Collider& collider) { return FindPlayerOf(collider) != nullptr; }
/// The rival that owns the collider (an object tagged "Bot" on the way up carrying an IRaceRival), or nullptr.
[[nodiscard]] IRaceRival* FindRivalOf(const engine::Collider& collider);

}  // namespace Lumiro
