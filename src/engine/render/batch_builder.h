#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_device.h"
#include "engine/render/render_types.h"

namespace engine {

class Material;
class Texture;

/// The state a piece of geometry is drawn with. Geometry with equal state merges into one batch (one
/// draw call); materials that draw alike count as equal.
struct DrawState {
    const Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<PixelRect> clip;
    /// The texture is opaque where this geometry samples it (the batch then needs no blending when its
    /// vertex colours are opaque too). Not part of the state: it does not split batches.
    bool opaque = false;
};

/// Collects one camera's geometry in draw order and merges it into batches.
///
/// Finish groups the pieces: a piece joins an earlier batch of its state when nothing drawn between
/// them overlaps it (by world bounds), so the picture is the same as drawing every piece in order.
/// Interleaved pictures of two atlases, or text over panels that do not cover each other, so go out
/// in a few draw calls. Untextured drawings join a batch of an atlas page, drawn with the page's white
/// patch, unless they cover a good part of the screen (MaxJoinedUntexturedPixels). Materials of a
/// shader with style slots that differ only in their values (text outlines and shadows) share a
/// batch, each vertex numbering its material in its local x.
class BatchBuilder {
public:
    /// Starts afresh for a camera that sees `view` (world units) at `pixelsPerUnit` pixels a unit.
    void Reset(const Rect& view = {Vec2(-INFINITY), Vec2(INFINITY)}, float pixelsPerUnit = 1.f);
    /// Appends triangles; `indices` count from the first of `vertices`.
    void Add(const DrawState& state, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices);
    /// Appends quads given as four vertices each (bottom left, bottom right, top right, top left).
    void AddQuads(const DrawState& state, std::span<const Vertex> vertices);
    /// Appends vertices only; returns the index of the first, for AddIndices.
    std::uint32_t AppendVertices(std::span<const Vertex> vertices);
    /// Draws triangles of vertices appended before; `indices` count from `base`.
    void AddIndices(const DrawState& state, std::uint32_t base, std::span<const std::uint32_t> indices);

    /// Makes the batches of what was added since Reset; call before Indices and Batches.
    void Finish();
    /// Whether Finish may move a piece to an earlier batch (on by default). Off: only consecutive
    /// pieces of equal state merge.
    void SetReordering(bool on) { reordering = on; }

    [[nodiscard]] std::span<const Vertex> Vertices() const { return vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return reordered ? ordered : indices; }
    [[nodiscard]] std::span<const Batch> Batches() const { return batches; }
    /// The style materials the batches number (Batch::firstStyle).
    [[nodiscard]] std::span<const Material* const> Styles() const { return styles; }

    /// How far back (in batches) Finish looks for one to join; bounds the cost of a frame.
    static constexpr int LookBack = 48;
    /// Pixels of untextured drawing above which it keeps a batch of its own rather than joining a page:
    /// through the page's white patch every pixel samples a texture, which costs a software GL several
    /// times the plain colour (the rooms' inner shadows, a seventh of a race's pixels, took about an
    /// eighth of its frame so), far more than the draw call saved.
    static constexpr float MaxJoinedUntexturedPixels = 50000.f;

private:
    /// Consecutive indices added with one state.
    struct Run {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Rect bounds;
        float area = 0.f;     ///< Of its triangles in view, in square world units (untextured runs only).
        bool opaque = false;  ///< Opaque texture and opaque vertex colours throughout.
    };
    void Extend(const DrawState& state, std::uint32_t firstIndex, std::uint32_t count, const Rect& bounds,
                float area, bool opaque);
    /// Whether untextured drawing of `area` square world units in view may be drawn through a page's
    /// white patch.
    [[nodiscard]] bool SmallEnoughToJoin(float area) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< In the order added.
    std::vector<Run> runs;
    std::vector<std::uint32_t> ordered;  ///< In batch order, when Finish moved a run.
    std::vector<Batch> batches;
    // Finish's working lists, kept to spare allocations.
    static constexpr int MaxStyles = 8;
    struct Group {
        int firstRun = -1;
        int lastRun = -1;
        Rect bounds;
        Texture* texture = nullptr;  ///< What the batch samples (adopted from a later run when untextured).
        bool untextured = false;     ///< Every run so far draws untextured (white).
        float untexturedArea = 0.f;  ///< Square world units in view of its untextured runs.
        int styleSlots = 0;          ///< Of the group's shader; 0 for exact state only.
        int styleCount = 0;
        std::array<const Material*, MaxStyles> styles{};
    };
    /// The style slot `run` takes in `group`, or -1 when it cannot join it.
    int SlotIn(const Group& group, const Run& run) const;

    std::vector<Group> groups;
    std::vector<int> nextRun;
    std::vector<int> runStyle;
    std::vector<const Material*> styles;
    Rect view{Vec2(-INFINITY), Vec2(INFINITY)};
    float pixelsPerUnit = 1.f;
    bool reordering = true;
    bool reordered = false;
};

}  // namespace engine
