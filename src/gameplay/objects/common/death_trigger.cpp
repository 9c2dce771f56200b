/*
 * Turns a touch into a kill: both contact handlers pass the touched object to TryInvokeDeath,
 * which checks for a Death, a character and a living state before calling Die.
 */
#include "gameplay/objects/common/death_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/fsm/network_character_fsm.h"

namespace Lumiro::Objects::Obstacles::Utilities {

bool DeathTrigger::HasDeathComponent(const engine::Object& target, Entities::Death*& death) {
    death = target.Get<Entities::Death>();
    return death != nullptr;
}

bool DeathTrigger::TryInvokeDeath(engine::Object& target) {
    Entities::Death* death = nullptr;
    if (!HasDeathComponent(target, death)) return false;
    auto* character = target.GetInChildren<Character::CharacterObject>(true);
    if (!character) return false;
    // Without a state machine the character counts as living, so Die is still called.
    if (auto* fsm = character->CharacterFSM(); fsm && fsm->IsDead()) return false;
    death->Die(GetObject());
    return true;
}

// The result is dropped here; a subclass that must know whether Die was called can call
// TryInvokeDeath itself.
void DeathTrigger::HandleTriggerEnter(engine::Collider& other) {
    TryInvokeDeath(other.GetObject());
}

void DeathTrigger::HandleCollisionEnter(const engine::Collision& collision) {
    TryInvokeDeath(collision.GetObject());
}

}  // namespace Lumiro::Objects::Obstacles::Utilities
