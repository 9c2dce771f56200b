#pragma once

#include <functional>

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace Lumiro::Objects::Gizmos {

// Editor drawings go through here: into the engine's debug overlay (shown while it is on: F1 under
// --developer), or into the sink of the world's GizmoSink slot when a test sets one. Colours are red,
// green, blue, alpha.

/// Where a world's drawings go instead of the overlay (World::Slot).
struct GizmoSink {
    std::function<void(engine::Vec2 a, engine::Vec2 b, engine::Color color)> line;
};

void Line(engine::World& world, engine::Vec2 a, engine::Vec2 b, engine::Color color);
void Circle(engine::World& world, engine::Vec2 center, float radius, engine::Color color);
/// An axis-aligned square of edge `size` around `center` (a cube seen from the front).
void Square(engine::World& world, engine::Vec2 center, float size, engine::Color color);

inline constexpr engine::Color Red{1.f, 0.f, 0.f, 1.f};
inline constexpr engine::Color Green{0.f, 1.f, 0.f, 1.f};
inline constexpr engine::Color Cyan{0.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color Magenta{1.f, 0.f, 1.f, 1.f};
inline constexpr engine::Color Yellow{1.f, 0.92156863f, 0.015686275f, 1.f};

}  // namespace Lumiro::Objects::Gizmos
