#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace Lumiro::Room {

/// Builds every room of a scene or of one level at once: for each RoomConstructor (inactive objects
/// included, in hierarchy order) its walls, mask and outline, then its next rooms. A freshly built level
/// and the level editor's "construct all rooms" command use it.
struct SceneRoomsConstructor {
    /// Every root of `scene`.
    static void ConstructAllRooms(engine::Scene& scene);
    /// Every room below `root` (a level object), `root` included.
    static void ConstructAllRooms(engine::Object& root);
};

}  // namespace Lumiro::Room
