/*
 * Offers every object that enters the trigger to the death check, then closes the jaws if it was
 * the player. The kill does not depend on the animator or the sound.
 */
#include "gameplay/objects/hazards/trap.h"

#include "engine/animator/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void Trap::OnCreate() {
    animator = GetObject().GetInChildren<engine::Animator>(true);
    audioSource = GetObject().Get<ObjectSound>();
}

void Trap::HandleTriggerEnter(engine::Collider& other) {
    TryInvokeDeath(other.GetObject());
    Character::CharacterObject* character = nullptr;
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(other, character)) Close();
}

void Trap::Close() {
    // The count goes up even when the trap has neither sound nor animator.
    ++closeCount;
    if (audioSource) audioSource->Play();
    if (animator) animator->SetTrigger("close");
}

}  // namespace Lumiro::Objects::Obstacles
