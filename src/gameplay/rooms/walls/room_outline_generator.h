#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Room {

class RoomInfo;

/// Draws the room's four sides as one closed line (top-left, top-right, bottom-right, bottom-left).
class RoomOutlineGenerator final : public engine::Component {
public:
    RoomOutlineGenerator() = default;
    explicit RoomOutlineGenerator(engine::LineRenderer* lineRenderer) : lineRenderer(lineRenderer) {}

    void UpdateOutline(const RoomInfo& roomInfo);

private:
    engine::Handle<engine::LineRenderer> lineRenderer;
};

}  // namespace Lumiro::Room
