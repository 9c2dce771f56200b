/*
 * Keeps drawable geometry in two stages, local and world, and hands the world copy to a
 * BatchBuilder. Prepare runs Refresh, calls Build when the geometry is dirty, maps the vertices
 * again when geometry or transform changed, and then raises worldVersion, by which both the
 * refiling for culling and the clipped copy notice new vertices. Emit draws what the last Prepare
 * left without updating it, so Prepare has to come first. CullingKey and MovedBounds tell where a
 * moved shape lies without mapping its vertices.
 */
#include "engine/render/renderable.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/render/batch_builder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/triangle_clipper.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// The world rectangle holding the four corners of the local rectangle `r` mapped by `m`.
Rect MappedCorners(const Mat3& m, const Rect& r) {
    // All four corners count: a unit square turned by 45 degrees is about 1.41 wide, yet its min
    // and max corners alone land on the same x and would give a width of 0.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (Vec2 corner : {r.min, r.max, Vec2(r.min.x, r.max.y), Vec2(r.max.x, r.min.y)}) {
        Vec2 w(m[0][0] * corner.x + m[1][0] * corner.y + m[2][0],
               m[0][1] * corner.x + m[1][1] * corner.y + m[2][1]);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Rect{lo, hi};
}

}  // namespace

Renderable::Renderable() = default;

Renderable::~Renderable() {
    if (renderer && registryIndex >= 0) renderer->RemoveRenderable(*this);
}

void Renderable::OnEnable() {
    renderer = &GetEngine().GetRenderer();
    renderer->AddRenderable(*this);
}

void Renderable::OnDisable() {
    if (renderer) renderer->RemoveRenderable(*this);
}

void Renderable::SetMaterial(MaterialRef value) {
    material = std::move(value);
}

bool Renderable::MayLeaveOutTransparent() const {
    if (!material) return true;  // the shared sprite material
    const Material& m = *material;
    // An Opaque blend writes transparent texels too, and a "_MainTex" replaces the very picture
    // whose coverage was measured.
    if (m.blend == BlendMode::Opaque || m.GetTexture("_MainTex")) return false;
    const std::string& shader = m.Shader();
    if (shader == "StencilWriter") return m.GetFloat("_AlphaThreshold", 0.5f) > 0.f;
    if (m.stencil.writeMask != 0) return false;
    // A list of shaders known to fit: one not named here gets the whole picture drawn.
    return shader == "Sprite" || shader == "MaskWindow" || shader == "StripeFill";
}

void Renderable::SetClipRect(std::optional<Rect> worldRect) {
    // Setting the same rectangle every frame costs no refiling. The geometry stays as it is, since
    // ClipWorld compares the rectangle itself.
    if (worldRect == clipRect) return;
    clipRect = worldRect;
    // Culling may file it by that rectangle.
    if (renderer && registryIndex >= 0) renderer->Refile(*this);
}

void Renderable::SetSortingLayer(std::string_view name) {
    sortingLayerName = std::string(name);
    sortingLayer = renderer ? renderer->SortingLayerIndex(sortingLayerName) : -1;
}

void Renderable::SetColor(const Color& c) {
    if (c == color) return;
    color = c;
    // Build bakes the tint into the vertices, so a new colour means building again.
    geometryDirty = true;
}

Rect Renderable::WorldBounds() {
    Prepare();
    return bounds;
}

void Renderable::Prepare() {
    std::uint64_t builtAt = worldVersion;
    PrepareWorld();
    if (worldVersion != builtAt && renderer && registryIndex >= 0) renderer->Refile(*this);
}

void Renderable::PrepareWorld() {
    // Comes before the dirty test because Refresh may call MarkDirty; after it, the change would
    // show one Prepare late.
    Refresh();
    std::uint64_t version = GetObject().TransformVersion();
    if (!geometryDirty && version == transformVersion) return;
    const Mat3& m = GetObject().LocalToWorld();
    // Pieces of a picture meet in T-junctions, which only axis-aligned edges rasterise without cracks.
    bool nowTurned = m[0][1] != 0.f || m[1][0] != 0.f;
    // Settled before Build, which may read Turned(). Only a shape with an extent was cut into
    // pieces, so others need no rebuild when they start to turn.
    if (nowTurned != turned) {
        turned = nowTurned;
        if (local.extent) geometryDirty = true;
    }
    if (geometryDirty) {
        local.Clear();
        Build(local);
        geometryDirty = false;
        // With no vertices localBounds keeps its old value, so readers must test for vertices
        // first, as MovedBounds does.
        if (!local.vertices.empty()) {
            Vec2 lo(INFINITY), hi(-INFINITY);
            for (const Vertex& v : local.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            localBounds = {lo, hi};
        }
    }
    transformVersion = version;
    ++worldVersion;
    world.resize(local.vertices.size());
    Vec2 lo(INFINITY), hi(-INFINITY);
    // The extent starts the bounds off and the vertices can only widen them, so a picture whose
    // visible part is small still has the bounds of its whole shape.
    if (local.extent) {
        Rect e = MappedCorners(m, *local.extent);
        lo = e.min;
        hi = e.max;
    } else if (world.empty()) {
        // Nothing to draw gives a rectangle of no size at the object's position instead of the
        // inverted infinities above.
        Vec2 p = GetObject().Position2();
        bounds = {p, p};
        return;
    }
    for (size_t i = 0; i < world.size(); ++i) {
        const Vertex& v = local.vertices[i];
        Vertex& w = world[i];
        w = v;
        w.position = Vec2(m[0][0] * v.position.x + m[1][0] * v.position.y + m[2][0],
                          m[0][1] * v.position.x + m[1][1] * v.position.y + m[2][1]);
        lo = glm::min(lo, w.position);
        hi = glm::max(hi, w.position);
    }
    bounds = {lo, hi};
}

bool Renderable::InSight() const {
    return !renderer || registryIndex < 0 || renderer->HadInSight(inSightFrame);
}

std::optional<Rect> Renderable::CullingKey() {
    if (transformVersion == ~0ull) return std::nullopt;
    if (transformVersion == GetObject().TransformVersion()) return bounds;
    // Skips Refresh and the dirty flag: the key follows the shape last built, even when a rebuild
    // is due.
    return MovedBounds(false);
}

std::optional<Rect> Renderable::MovedBounds(bool refresh) {
    if (refresh) {
        Refresh();
        if (geometryDirty) return std::nullopt;
    }
    if (local.vertices.empty() || transformVersion == ~0ull) return std::nullopt;
    auto [lo, hi] = MappedCorners(GetObject().LocalToWorld(), localBounds);
    // Room for rounding: the vertices were mapped by the same sums, one by one.
    Vec2 pad = 1e-5f * (Vec2(1.f) + glm::max(glm::abs(lo), glm::abs(hi)));
    // The pad grows with the coordinates, as float error does: a box reaching x = 1000 gains about
    // 0.01 on either side, one near 0 about 0.00001.
    return Rect{lo - pad, hi + pad};
}

void Renderable::ClipWorld() {
    // Needs a clip rectangle to be set. The cut is kept while both world geometry and rectangle
    // stay the same, so several cameras can share it.
    if (clipped.worldVersion == worldVersion && clipped.rect == *clipRect) return;
    clipped.worldVersion = worldVersion;
    clipped.rect = *clipRect;
    clipped.vertices.clear();
    clipped.indices.clear();
    clipped.parts.clear();
    // Quads can do without indices only when there are no parts, because a part is a range of
    // local.indices.
    if (local.quads && local.parts.empty()) {
        TriangleClipper::ClipQuads(world, *clipRect, clipped.vertices, clipped.indices);
        clipped.parts.emplace_back(0u, static_cast<std::uint32_t>(clipped.indices.size()));
        return;
    }
    std::span<const std::uint32_t> all = local.indices;
    // Adds a range even when nothing of the part is left, so that clipped.parts[i] stays in step
    // with local.parts[i], which Emit relies on.
    auto cut = [&](std::span<const std::uint32_t> part) {
        auto first = static_cast<std::uint32_t>(clipped.indices.size());
        TriangleClipper::Clip(world, part, *clipRect, clipped.vertices, clipped.indices);
        clipped.parts.emplace_back(first, static_cast<std::uint32_t>(clipped.indices.size()) - first);
    };
    if (local.parts.empty()) {
        cut(all);
        return;
    }
    for (const auto& part : local.parts) {
        // Ranges are held within the indices there are: with 12 indices, a part starting at 9 with
        // a count of 6 gets 3.
        auto first = std::min<size_t>(part.firstIndex, local.indices.size());
        auto count = std::min<size_t>(part.indexCount, local.indices.size() - first);
        cut(all.subspan(first, count));
    }
}

void Renderable::Emit(BatchBuilder& builder, const Material& fallback, const Camera& camera) {
    if (world.empty()) return;
    DrawState state{material ? material.get() : &fallback, MainTexture(), std::nullopt, MainTextureOpaque()};
    // A renderer's own material may name the picture it samples ("_MainTex"), overriding the renderer's.
    if (material)
        if (TextureRef mainTex = material->GetTexture("_MainTex")) {
            // A part's own texture still overrides this one further down. The opaque flag changes
            // along with the texture, since it must describe the picture sampled.
            state.texture = mainTex.get();
            state.opaque = mainTex->Opaque();
        }
    // Under a camera that does not turn, the view's axes are the world's: cut the geometry instead
    // of setting a scissor, so that it batches with the rest.
    bool axisAligned = false, cut = false;
    if (clipRect) {
        const Mat4 viewProjection = camera.ViewProjection();
        axisAligned = viewProjection[0][1] == 0.f && viewProjection[1][0] == 0.f;
    }
    if (clipRect && axisAligned) {
        // Geometry wholly clear of the rectangle's edges comes through the cut whole and geometry
        // wholly beyond one edge not at all: neither needs cutting.
        const Rect& r = *clipRect;
        // For a clip from x = 0 to 10, bounds of 10 to 12 draw nothing, 2 to 8 go through whole
        // and 8 to 12 are cut. Bounds of 0 to 5 touch an edge, so they take the cut as well.
        if (bounds.max.x <= r.min.x || bounds.min.x >= r.max.x || bounds.max.y <= r.min.y ||
            bounds.min.y >= r.max.y)
            return;
        cut = !(bounds.min.x > r.min.x && bounds.max.x < r.max.x && bounds.min.y > r.min.y &&
                bounds.max.y < r.max.y);
    }
    if (cut) {
        ClipWorld();
        if (clipped.indices.empty()) return;
        // The parts share one run of vertices, appended once; each then adds just its indices on
        // that base.
        std::uint32_t base = builder.AppendVertices(clipped.vertices);
        for (size_t i = 0; i < clipped.parts.size(); ++i) {
            DrawState partState = state;
            if (!local.parts.empty()) {
                const auto& part = local.parts[i];
                if (part.texture) {
                    partState.texture = part.texture.get();
                    partState.opaque = part.texture->Opaque();
                }
                if (part.material) partState.material = part.material.get();
            }
            auto [first, count] = clipped.parts[i];
            builder.AddIndices(partState, base, std::span(clipped.indices).subspan(first, count));
        }
        return;
    }
    if (clipRect && !axisAligned) {
        Vec2 a = camera.WorldToScreen(clipRect->min), b = camera.WorldToScreen(clipRect->max);
        Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        // Rounded outwards so that partly covered pixels stay in: 10.3 to 20.6 becomes 10 to 21, a
        // width of 11.
        int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
        int x1 = static_cast<int>(std::ceil(hi.x)), y1 = static_cast<int>(std::ceil(hi.y));
        state.clip = PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // Geometry wholly inside an axis-aligned clip also ends up here, with no scissor in its state.
    if (local.parts.empty()) {
        if (local.quads)
            builder.AddQuads(state, world);
        else
            builder.Add(state, world, local.indices);
        return;
    }
    std::uint32_t base = builder.AppendVertices(world);
    for (const auto& part : local.parts) {
        DrawState partState = state;
        if (part.texture) {
            partState.texture = part.texture.get();
            partState.opaque = part.texture->Opaque();
        }
        if (part.material) partState.material = part.material.get();
        auto first = std::min<size_t>(part.firstIndex, local.indices.size());
        auto count = std::min<size_t>(part.indexCount, local.indices.size() - first);
        builder.AddIndices(partState, base, std::span(local.indices).subspan(first, count));
    }
}

}  // namespace engine
