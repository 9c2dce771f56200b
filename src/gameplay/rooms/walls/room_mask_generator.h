#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Room {

class RoomInfo;

/// Fills a mesh renderer with the room's area (the room's backdrop, and the mask its art is cut by).
class RoomMaskGenerator final : public engine::Component {
public:
    RoomMaskGenerator() = default;
    /// `meshFilter`: the renderer to fill; unset, the one on this object.
    explicit RoomMaskGenerator(engine::MeshRenderer* meshFilter) : meshFilter(meshFilter) {}

    /// Gives the renderer a new mesh of the room's local area.
    void UpdateMaskMesh(const RoomInfo& roomInfo);

private:
    engine::Handle<engine::MeshRenderer> meshFilter;
};

}  // namespace Lumiro::Room
