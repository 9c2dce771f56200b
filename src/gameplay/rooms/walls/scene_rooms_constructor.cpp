/*
 * Hands the room constructors below one object, inactive ones included, to
 * RoomConstructor::ConstructEach as a single batch; the scene overload does so root by root, in
 * index order.
 */
#include "gameplay/rooms/walls/scene_rooms_constructor.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::Room {

void SceneRoomsConstructor::ConstructAllRooms(engine::Object& root) {
    RoomConstructor::ConstructEach(root.GetAllInChildren<RoomConstructor>(true), false);
}

void SceneRoomsConstructor::ConstructAllRooms(engine::Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i) ConstructAllRooms(scene.Root(i));
}

}  // namespace Lumiro::Room
