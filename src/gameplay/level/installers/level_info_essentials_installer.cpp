/*
 * Publishes one level to its own container. The installer holds the level by reference, and both
 * room providers are taken from that same level, so whatever is resolved here works with one
 * matching set of rooms and neighbours.
 */
#include "gameplay/level/installers/level_info_essentials_installer.h"

#include "engine/inject/container.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/activation/when_player_inside_room_objects_activator.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Installers {

void LevelInfoEssentialsInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(levelInfo);
    container.BindInstance(levelInfo.RoomsProvider());
    container.BindInstance(levelInfo.RoomsNeighborsProvider());
    container.BindInterfacesAndSelfTo<Room::WhenPlayerInsideRoomObjectsActivator>()
        .AsSingle();  // disposed with the level
}

}  // namespace Lumiro::Installers
