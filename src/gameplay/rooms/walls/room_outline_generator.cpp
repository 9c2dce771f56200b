#include "gameplay/rooms/walls/room_outline_generator.h"

#include "engine/scene/object.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Room {

void RoomOutlineGenerator::UpdateOutline(const RoomInfo& roomInfo) {
    engine::LineRenderer* renderer =
        lineRenderer ? lineRenderer.Get() : GetObject().Get<engine::LineRenderer>();
    const auto* provider = roomInfo.AreaProvider();
    if (!renderer || !provider) return;
    Objects::QuadrangleArea2D area = provider->GetUntransformedArea();
    renderer->SetPoints({area.Point0(), area.Point1(), area.Point3(), area.Point2()});
}

}  // namespace Lumiro::Room
