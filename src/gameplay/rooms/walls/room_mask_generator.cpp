#include "gameplay/rooms/walls/room_mask_generator.h"

#include "engine/scene/object.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Room {

void RoomMaskGenerator::UpdateMaskMesh(const RoomInfo& roomInfo) {
    engine::MeshRenderer* renderer = meshFilter ? meshFilter.Get() : GetObject().Get<engine::MeshRenderer>();
    const auto* provider = roomInfo.AreaProvider();
    if (!renderer || !provider) return;
    Objects::AreaMesh mesh = provider->CreateNewCurrentAreaMesh();
    renderer->SetMesh(std::move(mesh.vertices), std::move(mesh.indices));
}

}  // namespace Lumiro::Room
