#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu_device.h"
#include "engine/render/render_types.h"

namespace engine {

class Material;
class Texture;

/// The state a piece of geometry is drawn with. Consecutive geometry with equal state merges into
/// one batch (one draw call).
struct DrawState {
    const Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<PixelRect> clip;
};

/// Collects one camera's geometry in draw order and merges it into batches.
class BatchBuilder {
public:
    void Reset();
    /// Appends triangles; `indices` count from the first of `vertices`.
    void Add(const DrawState& state, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices);
    /// Appends quads given as four vertices each (bottom left, bottom right, top right, top left).
    void AddQuads(const DrawState& state, std::span<const Vertex> vertices);
    /// Appends vertices only; returns the index of the first, for AddIndices.
    std::uint32_t AppendVertices(std::span<const Vertex> vertices);
    /// Draws triangles of vertices appended before; `indices` count from `base`.
    void AddIndices(const DrawState& state, std::uint32_t base, std::span<const std::uint32_t> indices);

    [[nodiscard]] std::span<const Vertex> Vertices() const { return vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return indices; }
    [[nodiscard]] std::span<const Batch> Batches() const { return batches; }

private:
    void Begin(const DrawState& state);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
