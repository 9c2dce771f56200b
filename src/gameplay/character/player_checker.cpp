/*
 * Both overloads reduce their argument to a scene object and share one check, so a collider and a
 * collision are judged by the same rule.
 */
#include "gameplay/character/player_checker.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"

namespace Lumiro::Utilites {

namespace {
bool Check(const engine::Object& object, Character::CharacterObject*& characterObject) {
    auto* found = object.Get<Character::CharacterObject>();
    // The tag and the component must both match. The output is written on either outcome, so a
    // pointer left from an earlier call never survives a failed check.
    characterObject = found && object.CompareTag(PlayerChecker::PlayerTag) ? found : nullptr;
    return characterObject != nullptr;
}
}  // namespace

bool PlayerChecker::IsPlayer(const engine::Collider& collider, Character::CharacterObject*& characterObject) {
    return Check(collider.GetObject(), characterObject);
}

bool PlayerChecker::IsPlayer(const engine::Collision& collision,
                             Character::CharacterObject*& characterObject) {
    return Check(collision.GetObject(), characterObject);
}

}  // namespace Lumiro::Utilites
