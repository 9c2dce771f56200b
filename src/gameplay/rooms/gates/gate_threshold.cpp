/*
 * Decides by a ray against a short segment whether a position has come up to a gate line's start.
 */
#include "gameplay/rooms/gates/gate_threshold.h"

#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects::Gates {

bool ReachesGateStart(const Utilites::CustomLine& line, engine::Vec2 position, float threshold) {
    engine::Vec2 start = line.TransformedStartPoint();
    engine::Vec2 normal = line.TransformedEdge().Normal();
    // Half the threshold goes to each side: 1 reaches 0.5 either way.
    Edge2D crossbar(start - normal * threshold * 0.5f, start + normal * threshold * 0.5f);
    engine::Vec2 hit(0.f);
    return crossbar.TryGetIntersection(position, line.TransformedDirection(), hit);
}

}  // namespace Lumiro::Objects::Gates
