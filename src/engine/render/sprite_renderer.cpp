/*
 * Turns a sprite into quads around the object's pivot. The setters store a source or option and
 * mark the geometry dirty; a sprite given directly, a picture name and a set name replace one
 * another, so setting one clears the rest. Refresh turns a name or set into `sprite` and compares
 * it with what Build last recorded, marking the geometry dirty again when they differ. Build then
 * lays out the quads for the draw mode, and the three layouts pass through Quad, which cuts them
 * down to the parts of the picture that show.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <span>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Adds one quad: `p0` bottom left and `p1` top right in local space, the matching sprite fractions
/// `f0` and `f1`, and shape-local coordinates `l0` and `l1`.
void WholeQuad(Geometry& out, const Sprite& s, Vec2 p0, Vec2 p1, Vec2 f0, Vec2 f1, Vec2 l0, Vec2 l1,
               std::uint32_t c) {
    // Corners go round from bottom left to bottom right, top right and top left. Uv turns the
    // upward fraction into a downward v, so uv00 holds the larger v when the sprite is upright in
    // its texture.
    Vec2 uv00 = s.Uv(f0), uv11 = s.Uv(f1);
    out.vertices.push_back({p0, {uv00.x, uv00.y}, c, l0});
    out.vertices.push_back({{p1.x, p0.y}, {uv11.x, uv00.y}, c, {l1.x, l0.y}});
    out.vertices.push_back({p1, {uv11.x, uv11.y}, c, l1});
    out.vertices.push_back({{p0.x, p1.y}, {uv00.x, uv11.y}, c, {l0.x, l1.y}});
}

/// The quad as WholeQuad makes it, or only its parts within `pieces` (fractions of the sprite) when given.
void Quad(Geometry& out, const Sprite& s, Vec2 p0, Vec2 p1, Vec2 f0, Vec2 f1, Vec2 l0, Vec2 l1,
          std::uint32_t c, std::span<const Rect> pieces) {
    Vec2 span = f1 - f0;
    // An empty span would make the divisions by `span` below fail, so such a quad goes out whole.
    if (pieces.empty() || span.x <= 0.f || span.y <= 0.f) {
        WholeQuad(out, s, p0, p1, f0, f1, l0, l1, c);
        return;
    }
    for (const Rect& r : pieces) {
        // The piece is cut to this quad's share of the sprite. With f0.x = 0, f1.x = 0.5 and a
        // piece from 0.25 to 1, a.x is 0.25 and b.x is 0.5, so ta.x = 0.5 and tb.x = 1: the right
        // half of the quad is drawn.
        Vec2 a = glm::max(f0, r.min), b = glm::min(f1, r.max);
        if (a.x >= b.x || a.y >= b.y) continue;
        // Where the piece starts and ends within the quad, as exact as the whole quad at its edges.
        Vec2 ta = (a - f0) / span, tb = (b - f0) / span;
        // At t = 1 the sum can miss `to` by a rounding error, which would open a hairline gap to a
        // quad sharing that edge, so `to` is taken as it is.
        auto at = [](Vec2 from, Vec2 to, Vec2 t) {
            return Vec2(t.x == 1.f ? to.x : from.x + (to.x - from.x) * t.x,
                        t.y == 1.f ? to.y : from.y + (to.y - from.y) * t.y);
        };
        WholeQuad(out, s, at(p0, p1, ta), at(p0, p1, tb), a, b, at(l0, l1, ta), at(l0, l1, tb), c);
    }
}

}  // namespace

SpriteRenderer::SpriteRenderer(SpriteRef s, Settings st) : sprite(std::move(s)), settings(st) {}
SpriteRenderer::SpriteRenderer(std::string_view name, Settings st) : spriteName(name), settings(st) {}

void SpriteRenderer::SetSprite(SpriteRef value) {
    sprite = std::move(value);
    spriteName.clear();
    setName.clear();
    MarkDirty();
}

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite.reset();
    spriteName = std::string(name);
    setName.clear();
    MarkDirty();
}

void SpriteRenderer::SetSpriteSet(std::string_view value) {
    // With no sprite held, the next Refresh asks the set even if the theme has stayed the same.
    sprite.reset();
    spriteName.clear();
    setName = std::string(value);
    themeVersion = 0;
    MarkDirty();
}

// Resolves a waiting name or set first, so this call can mark the geometry dirty. The reference is
// to the member itself and shows later changes; it is null while no sprite has been found.
const SpriteRef& SpriteRenderer::GetSprite() {
    Refresh();
    return sprite;
}

void SpriteRenderer::Refresh() {
    if (!setName.empty()) {
        ArtLibrary& art = GetEngine().GetRenderer().Art();
        // A set that gave no sprite is asked again on each Refresh; otherwise only a new theme
        // version leads to a lookup.
        if (themeVersion != art.ThemeVersion() || !sprite) {
            themeVersion = art.ThemeVersion();
            SpriteRef chosen = art.GetSpriteFromSet(setName, SpriteUse::Rebuilds);
            // A theme change that yields the same sprite object keeps the built geometry.
            if (chosen != sprite) {
                sprite = std::move(chosen);
                MarkDirty();
            }
        }
    } else if (!sprite && !spriteName.empty()) {
        sprite = GetEngine().GetRenderer().Art().GetSprite(spriteName, SpriteUse::Rebuilds);
        MarkDirty();
    }
    // A new material may allow (or forbid) leaving out the picture's transparent parts, and a picture
    // decoded since may have told where it shows anything.
    if (sprite && !sprite->coverage.empty() && MayLeaveOutTransparent() != builtTrimmable) MarkDirty();
    if (sprite && sprite->version != builtSpriteVersion) MarkDirty();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    if (settings.drawMode == mode) return;
    settings.drawMode = mode;
    MarkDirty();
}
void SpriteRenderer::SetSize(Vec2 worldSize) {
    if (settings.size == worldSize) return;
    settings.size = worldSize;
    MarkDirty();
}
void SpriteRenderer::SetFlipX(bool flip) {
    if (settings.flipX == flip) return;
    settings.flipX = flip;
    MarkDirty();
}
void SpriteRenderer::SetFlipY(bool flip) {
    if (settings.flipY == flip) return;
    settings.flipY = flip;
    MarkDirty();
}

// Only a size of zero in both directions falls back to the sprite's own. A tiled size of (3, 0) is
// returned as it stands, and Build then draws nothing.
Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite) return Vec2(0.f);
    if (settings.drawMode == SpriteDrawMode::Simple || settings.size == Vec2(0.f)) return sprite->WorldSize();
    return settings.size;
}

void SpriteRenderer::Build(Geometry& out) {
    if (!sprite) return;
    // Recorded before the zero-size return, so a sprite with nothing to draw is not marked dirty
    // for its version on every Refresh.
    builtSpriteVersion = sprite->version;
    Vec2 size = DrawnSize();
    if (size.x == 0.f || size.y == 0.f) return;
    // Puts the pivot at the local origin: a size of (4, 2) with pivot (0.5, 0) starts at (-2, 0).
    Vec2 origin = -sprite->pivot * size;
    std::uint32_t packed = PackPremultiplied(GetColor());
    out.quads = true;
    // Only the pieces of the picture that show anything; not under a turning transform, where the
    // pieces' T-junctions could crack.
    std::span<const Rect> trim;
    builtTrimmable = MayLeaveOutTransparent();
    if (!sprite->coverage.empty() && !Turned() && builtTrimmable) trim = sprite->coverage;
    switch (settings.drawMode) {
        case SpriteDrawMode::Simple:
            BuildSimple(out, origin, size, packed, trim);
            break;
        case SpriteDrawMode::Sliced:
            BuildSliced(out, origin, size, packed, trim);
            break;
        case SpriteDrawMode::Tiled:
            BuildTiled(out, origin, size, packed, trim);
            break;
    }
    // The pivot lies at zero, so changing signs mirrors about it: a span from -1 to 3 becomes -3
    // to 1. This runs over every vertex in `out`, not just those added here.
    Vec2 mirror(settings.flipX ? -1.f : 1.f, settings.flipY ? -1.f : 1.f);
    if (settings.flipX || settings.flipY)
        for (Vertex& v : out.vertices) v.position *= mirror;
    // Trimmed quads may cover less than the picture, so the full rectangle is passed on
    // separately. Mirroring can swap its corners, hence the min and max.
    if (!trim.empty()) {
        Vec2 a = origin * mirror, b = (origin + size) * mirror;
        out.extent = Rect{glm::min(a, b), glm::max(a, b)};
    }
}

void SpriteRenderer::BuildSimple(Geometry& out, Vec2 origin, Vec2 size, std::uint32_t packed,
                                 std::span<const Rect> trim) const {
    Quad(out, *sprite, origin, origin + size, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {1.f, 1.f}, packed, trim);
}

void SpriteRenderer::BuildSliced(Geometry& out, Vec2 origin, Vec2 size, std::uint32_t packed,
                                 std::span<const Rect> trim) const {
    const Sprite& s = *sprite;
    // Borders in world units; when they do not fit the size they shrink together.
    Vec4 b = s.border / s.pixelsPerUnit;
    // With side borders of 1 and 3 and a width of 2, sx is 0.5 and xs becomes 0, 0.5, 0.5, 2: the
    // borders meet and the centre column vanishes. The second test avoids dividing by zero.
    float sx = b.x + b.z > size.x && b.x + b.z > 0.f ? size.x / (b.x + b.z) : 1.f;
    float sy = b.y + b.w > size.y && b.y + b.w > 0.f ? size.y / (b.y + b.w) : 1.f;
    float xs[4] = {0.f, b.x * sx, size.x - b.z * sx, size.x};
    float ys[4] = {0.f, b.y * sy, size.y - b.w * sy, size.y};
    Vec2 px = s.pixelSize;
    // The texture cuts ignore sx and sy, so a shrunken border still shows its whole strip of the
    // picture, only squeezed.
    float fx[4] = {0.f, s.border.x / px.x, 1.f - s.border.z / px.x, 1.f};
    float fy[4] = {0.f, s.border.y / px.y, 1.f - s.border.w / px.y, 1.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Vec2 p0(xs[i], ys[j]), p1(xs[i + 1], ys[j + 1]);
            // Shape-local coordinates run from 0 to 1 over the whole drawn size, not over each
            // slice.
            Quad(out, s, origin + p0, origin + p1, {fx[i], fy[j]}, {fx[i + 1], fy[j + 1]}, p0 / size,
                 p1 / size, packed, trim);
        }
}

void SpriteRenderer::BuildTiled(Geometry& out, Vec2 origin, Vec2 size, std::uint32_t packed,
                                std::span<const Rect> trim) const {
    const Sprite& s = *sprite;
    Vec2 tile = s.WorldSize();
    if (tile.x <= 0.f || tile.y <= 0.f) return;
    constexpr int maxTiles = 16384;
    // The small allowance keeps a rounding error from adding a sliver: a ratio of 3.00001 gives 3
    // tiles, not 4.
    int nx = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
    // Widened before multiplying, since the product of two large counts could overflow an int.
    if (static_cast<long long>(nx) * ny > maxTiles) {
        Log::Warning("{}: {} x {} tiles of \"{}\" are too many; drawing it stretched", DebugName(), nx, ny,
                     s.name);
        BuildSimple(out, origin, size, packed, trim);
        return;
    }
    out.vertices.reserve(static_cast<size_t>(nx) * ny * 4);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Vec2 p0(static_cast<float>(i) * tile.x, static_cast<float>(j) * tile.y);
            // The last column and row stop at the size. With tiles 2 wide and a width of 5, the
            // third runs from 4 to 5 and f1.x is 0.5, so it shows the left half of the picture
            // unsquashed.
            Vec2 p1 = glm::min(p0 + tile, size);
            Vec2 f1 = (p1 - p0) / tile;
            Quad(out, s, origin + p0, origin + p1, {0.f, 0.f}, f1, p0 / size, p1 / size, packed, trim);
        }
}

}  // namespace engine
