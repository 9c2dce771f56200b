/*
 * Sends simple shapes either to the world's GizmoSink or to the engine's debug drawing. The choice
 * is made anew on each call, so a sink set later takes effect at the next shape.
 */
#include "gameplay/objects/editor/gizmos.h"

#include <cmath>

#include "engine/render/debug_draw.h"
#include "engine/scene/world.h"

namespace Lumiro::Objects::Gizmos {

void Line(engine::World& world, engine::Vec2 a, engine::Vec2 b, engine::Color color) {
    auto& sink = world.Slot<GizmoSink>();
    if (sink.line)
        sink.line(a, b, color);
    else
        engine::DebugDraw::Line(a, b, color);
}

// A sink accepts only lines, so for it the circle becomes 16 chords of 22.5 degrees. The last
// chord ends at a full turn, which closes the ring.
void Circle(engine::World& world, engine::Vec2 center, float radius, engine::Color color) {
    auto& sink = world.Slot<GizmoSink>();
    if (!sink.line) {
        engine::DebugDraw::Circle(center, radius, color);
        return;
    }
    constexpr int segments = 16;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / segments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / segments;
        sink.line(center + radius * engine::Vec2(std::cos(a0), std::sin(a0)),
                  center + radius * engine::Vec2(std::cos(a1), std::sin(a1)), color);
    }
}

void Square(engine::World& world, engine::Vec2 center, float size, engine::Color color) {
    // Half the edge each way: size 2 around (0, 0) gives corners (-1, -1) and (1, 1). Drawing
    // through Line leaves the choice of sink to it.
    const engine::Vec2 h(size * 0.5f);
    const engine::Vec2 a = center - h, c = center + h;
    Line(world, a, {c.x, a.y}, color);
    Line(world, {c.x, a.y}, c, color);
    Line(world, c, {a.x, c.y}, color);
    Line(world, {a.x, c.y}, a, color);
}

}  // namespace Lumiro::Objects::Gizmos
