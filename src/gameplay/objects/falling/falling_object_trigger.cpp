/*
 * Passes the player's entry into the zone on to the sibling controller, which decides through
 * `isDetachable` whether the rope may be cut. With no such sibling the zone does nothing.
 */
#include "gameplay/objects/falling/falling_object_trigger.h"

#include "engine/physics/collider.h"
#include "foundation/utilities/hierarchy/find_component_helper.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/falling/falling_object_controller.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void FallingObjectTrigger::OnStart() {
    fallingObjectController =
        Lumiro::Utilites::FindComponentHelper::FindSibling<FallingObjectController>(GetObject());
}

void FallingObjectTrigger::OnTriggerEnter(engine::Collider& other) {
    // Needed only as IsPlayer's output argument; the character found isn't used.
    Character::CharacterObject* character = nullptr;
    if (fallingObjectController && Lumiro::Utilites::PlayerChecker::IsPlayer(other, character))
        fallingObjectController->DetachObject();
}

}  // namespace Lumiro::Objects::Obstacles
