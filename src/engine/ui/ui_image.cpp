/*
 * Turns a sprite into triangles for an element's rectangle: stretched, nine-sliced, tiled or
 * partly filled. GetSprite resolves the name through the UiSystem and does so again once the
 * system's art generation has moved on, so sizes and drawing follow a change of art. Populate
 * calls it first, sets texture and material on the mesh and passes the rectangle to one of the
 * Populate helpers, which read the sprite member without a null check.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// Canvas units per sprite texel: one canvas unit is one art unit, a hundredth of a world unit.
float UnitsPerTexel(const Sprite& s) {
    // A sprite of 200 pixels per unit gives 100 / 200 = 0.5 canvas units per texel; a density of
    // zero or below falls back to 1.
    return s.pixelsPerUnit > 0.f ? 100.f / s.pixelsPerUnit : 1.f;
}

}  // namespace

void UiImage::SetSprite(std::string_view name) {
    if (name == spriteName && sprite) return;
    spriteName = std::string(name);
    sprite.reset();
}

void UiImage::SetSprite(SpriteRef value) {
    // A sprite handed in directly is stamped with the current generation, so GetSprite keeps it
    // until the art changes and then looks it up by its own name. One with an empty name is never
    // looked up.
    sprite = std::move(value);
    spriteName = sprite ? sprite->name : std::string();
    generation = ui ? ui->ArtGeneration() : 0;
}

const SpriteRef& UiImage::GetSprite() {
    if (!ui) ui = &GetEngine().GetUi();
    if (!spriteName.empty() && (!sprite || generation != ui->ArtGeneration())) {
        sprite = ui->GetSprite(spriteName);
        generation = ui->ArtGeneration();
    }
    return sprite;
}

Vec2 UiImage::NativeSize() {
    const SpriteRef& s = GetSprite();
    return s ? s->pixelSize * UnitsPerTexel(*s) : Vec2(0.f);
}

void UiImage::SetNativeSize() {
    Rect().SetSize(NativeSize());
}

void UiImage::Prepare(UiSystem& system) {
    ui = &system;
    (void)GetSprite();
}

std::optional<LayoutSizes> UiImage::Sizes(int axis) {
    if (!GetSprite()) return std::nullopt;
    float native = NativeSize()[static_cast<glm::length_t>(axis)];
    if (type == Type::Sliced || type == Type::Tiled) return LayoutSizes{0.f, native, 0.f};
    return LayoutSizes{0.f, native, 0.f};
}

void UiImage::Populate(UiMesh& mesh, const engine::Rect& rect) {
    if (!ui) ui = &GetEngine().GetUi();
    const SpriteRef& s = GetSprite();
    Color c = DrawColor();
    if (!s) {
        SpriteRef white = ui->GetSprite("ui/builtin/white");
        mesh.Use(white->texture, material);
        // Both corners sample the centre of the white sprite, so an image without a sprite draws
        // its tint as one flat colour.
        mesh.AddRect(rect, white->Uv({0.5f, 0.5f}), white->Uv({0.5f, 0.5f}), c);
        return;
    }
    mesh.Use(s->texture, material);
    switch (type) {
        case Type::Simple:
            PopulateSimple(mesh, rect, c);
            break;
        case Type::Sliced:
            PopulateSliced(mesh, rect, c);
            break;
        case Type::Tiled:
            PopulateTiled(mesh, rect, c);
            break;
        case Type::Filled:
            PopulateFilled(mesh, rect, c);
            break;
    }
}

void UiImage::PopulateSimple(UiMesh& mesh, engine::Rect rect, const Color& c) {
    const Sprite& s = *sprite;
    if (preserveAspect && s.pixelSize.x > 0.f && s.pixelSize.y > 0.f) {
        Vec2 size = rect.Size();
        float aspect = s.pixelSize.x / s.pixelSize.y;
        // A square sprite in a 100 by 50 rectangle: 100 / 50 = 2 exceeds the aspect 1, so the
        // height rules and the picture is 50 by 50. With a pivot of 0.5 the spare 50 units put 25
        // on each side.
        Vec2 fit = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        Vec2 pivot = Rect().Pivot();
        Vec2 origin = rect.min + (size - fit) * pivot;
        rect = {origin, origin + fit};
    }
    mesh.AddRect(rect, s.Uv({0.f, 1.f}), s.Uv({1.f, 0.f}), c);
}

void UiImage::PopulateSliced(UiMesh& mesh, const engine::Rect& rect, const Color& c) {
    const Sprite& s = *sprite;
    Vec2 px = glm::max(s.pixelSize, Vec2(1.f));
    float unit = UnitsPerTexel(s) * borderScale;
    // Borders in canvas units: left, bottom, right, top; shrunk together when the rectangle is small.
    Vec4 b = s.border * unit;
    Vec2 size = rect.Size();
    // Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20 each, leaving the middle column
    // no width.
    float sx = b.x + b.z > size.x && b.x + b.z > 0.f ? size.x / (b.x + b.z) : 1.f;
    float sy = b.y + b.w > size.y && b.y + b.w > 0.f ? size.y / (b.y + b.w) : 1.f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    // Texture cuts use the unscaled border, so borderScale resizes the corners without showing
    // more or less of the sprite: 16 texels of 64 cut at 0.25.
    float fx[4] = {0.f, s.border.x / px.x, 1.f - s.border.z / px.x, 1.f};
    float fy[4] = {0.f, s.border.y / px.y, 1.f - s.border.w / px.y, 1.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) continue;
            engine::Rect r{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            mesh.AddRect(r, s.Uv({fx[i], fy[j + 1]}), s.Uv({fx[i + 1], fy[j]}), c);
        }
}

void UiImage::PopulateTiled(UiMesh& mesh, const engine::Rect& rect, const Color& c) {
    const Sprite& s = *sprite;
    Vec2 tile = glm::max(s.pixelSize * UnitsPerTexel(s), Vec2(1.f));
    Vec2 size = rect.Size();
    int nx = static_cast<int>(std::ceil(size.x / tile.x)), ny = static_cast<int>(std::ceil(size.y / tile.y));
    if (static_cast<long>(nx) * ny > 4096) {  // a tiny tile over a large area: stretch instead
        PopulateSimple(mesh, rect, c);
        return;
    }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Vec2 lo = rect.min + Vec2(static_cast<float>(i), static_cast<float>(j)) * tile;
            // The last column and row stop at the rectangle's edge. With 100-unit tiles in a width
            // of 250, the third tile is 50 wide and shows the left half of the sprite.
            Vec2 hi = glm::min(lo + tile, rect.max);
            Vec2 f = (hi - lo) / tile;
            mesh.AddRect({lo, hi}, s.Uv({0.f, f.y}), s.Uv({f.x, 0.f}), c);
        }
}

void UiImage::PopulateFilled(UiMesh& mesh, const engine::Rect& rect, const Color& c) {
    const Sprite& s = *sprite;
    if (fillAmount <= 0.f) return;
    Vec2 size = rect.Size();
    // Texture coordinates come from the place in the full rectangle, so a growing fill uncovers
    // the picture where it stands instead of squeezing it.
    auto uvAt = [&](Vec2 p) { return s.Uv((p - rect.min) / glm::max(size, Vec2(1e-6f))); };
    if (fillMethod != FillMethod::Radial) {
        engine::Rect r = rect;
        if (fillMethod == FillMethod::Horizontal) {
            // Origins that don't fit the method fall to the else branch: Top or Bottom fills a
            // horizontal bar from the left.
            if (fillOrigin == FillOrigin::Right)
                r.min.x = rect.max.x - size.x * fillAmount;
            else
                r.max.x = rect.min.x + size.x * fillAmount;
        } else {
            if (fillOrigin == FillOrigin::Top)
                r.min.y = rect.max.y - size.y * fillAmount;
            else
                r.max.y = rect.min.y + size.y * fillAmount;
        }
        const Vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        const Vec2 uvs[4] = {uvAt(corners[0]), uvAt(corners[1]), uvAt(corners[2]), uvAt(corners[3])};
        const Vec2 local[4] = {(corners[0] - rect.min) / size, (corners[1] - rect.min) / size,
                               (corners[2] - rect.min) / size, (corners[3] - rect.min) / size};
        mesh.AddQuad(corners, uvs, c, local);
        return;
    }
    // A fan from the centre along the rectangle's edge, from the origin's direction round by the amount.
    Vec2 center = rect.Center(), half = size * 0.5f;
    float start = 90.f;
    switch (fillOrigin) {
        case FillOrigin::Top:
            start = 90.f;
            break;
        case FillOrigin::Right:
            start = 0.f;
            break;
        case FillOrigin::Bottom:
            start = -90.f;
            break;
        case FillOrigin::Left:
            start = 180.f;
            break;
    }
    float sweep = 360.f * fillAmount * (fillClockwise ? -1.f : 1.f);
    // Goes from the centre along the angle to the nearer of the side edge and the top or bottom
    // edge. An axis the direction barely moves along counts as infinitely far and drops out of the
    // minimum.
    auto edgePoint = [&](float degrees) {
        Vec2 d{std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return center + d * std::min(tx, ty);
    };
    std::vector<Vec2> points{center, edgePoint(start)};
    // Corners crossed on the way keep the fan on the rectangle's edge.
    float cornerAngles[4];
    float ca = std::atan2(half.y, half.x) * Rad2Deg;
    cornerAngles[0] = ca;
    cornerAngles[1] = 180.f - ca;
    cornerAngles[2] = 180.f + ca;
    cornerAngles[3] = 360.f - ca;
    float end = start + sweep;
    std::vector<float> crossed;
    // Starts lie between -90 and 180 and a sweep is at most one turn, so angles run from -450 to
    // 540; two turns either way cover that range.
    for (int turn = -2; turn <= 2; ++turn)
        for (float a : cornerAngles) {
            float angle = a + 360.f * static_cast<float>(turn);
            if (sweep < 0.f ? (angle < start && angle > end) : (angle > start && angle < end))
                crossed.push_back(angle);
        }
    std::sort(crossed.begin(), crossed.end());
    // The fan needs its points in sweep order. A quarter clockwise from the top of a square runs
    // from 90 to 0 and crosses 45: centre, top middle, top right corner, right middle, two
    // triangles.
    if (sweep < 0.f) std::reverse(crossed.begin(), crossed.end());
    for (float a : crossed) points.push_back(edgePoint(a));
    points.push_back(edgePoint(end));
    std::vector<Vec2> uvs;
    uvs.reserve(points.size());
    for (Vec2 p : points) uvs.push_back(uvAt(p));
    mesh.AddFan(points, uvs, c, rect);
}

}  // namespace engine
