#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/direction.h"

namespace engine {
class Object;
}

namespace Lumiro::Room {

/// One gap of a wall: the trigger box that fills it, the way the gate leads through it (in the wall
/// object's own frame, snapped to the four directions) and whether it ever closes.
struct Passage {
    engine::Handle<engine::BoxCollider> Collider;
    Objects::Direction Direction = Objects::Direction::Right;
    bool IsAlwaysOpened = false;
};

/// How one side of a room gets its wall, and the passages its last generation made.
struct WallGenerationData {
    float thickness = 0.5f;  ///< Units across the edge.
    float offset = 0.f;      ///< Units: extra outward shift of the boxes and of snapped objects.
    engine::Handle<engine::Object> transform;  ///< The wall object; a RoomInfo must be among its ancestors.
    std::vector<Passage> passages;             ///< In order along the edge.

    [[nodiscard]] float Thickness() const { return thickness; }
    [[nodiscard]] float Offset() const { return offset; }
    [[nodiscard]] engine::Object* Transform() const { return transform.Get(); }
    [[nodiscard]] const std::vector<Passage>& Passages() const { return passages; }
};

struct WallDataAndDirection {
    WallGenerationData* Data = nullptr;
    Objects::Direction Direction = Objects::Direction::Left;
};

}  // namespace Lumiro::Room
