/*
 * Both switches record the new state first, then run the subclass hook, then raise the signal, so
 * hooks and listeners already read the new state.
 */
#include "gameplay/rooms/activation/activable_when_player_inside_room_object.h"

namespace Lumiro::Room {

void ActivableWhenPlayerInsideRoomObject::Activate() {
    isActivated = true;
    OnActivated();
    Activated.Raise();
}

void ActivableWhenPlayerInsideRoomObject::Deactivate() {
    isActivated = false;
    OnDeactivated();
    Deactivated.Raise();
}

}  // namespace Lumiro::Room
