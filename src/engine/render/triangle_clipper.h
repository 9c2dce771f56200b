#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace engine {

/// Cuts triangles to an axis-aligned rectangle, interpolating every vertex attribute, so that a
/// clipped drawing needs no scissor of its own and batches with its neighbours. Triangles wholly
/// inside are kept as they are; those wholly outside are dropped.
class TriangleClipper {
public:
    /// Appends the part of the triangles `indices` (into `vertices`) inside `rect` to `outVertices`
    /// and `outIndices` (which count from the start of `outVertices`).
    static void Clip(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const Rect& rect, std::vector<Vertex>& outVertices,
                     std::vector<std::uint32_t>& outIndices);
    /// The same for quads given as four vertices each, cut as the triangles (0, 1, 2) and (0, 2, 3).
    static void ClipQuads(std::span<const Vertex> vertices, const Rect& rect,
                          std::vector<Vertex>& outVertices, std::vector<std::uint32_t>& outIndices);
};

}  // namespace engine
