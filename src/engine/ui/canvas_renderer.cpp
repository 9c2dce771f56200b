/*
 * Flattens a canvas's object tree into one geometry, parents before children, so later elements
 * draw over earlier ones. Build starts the walk in the canvas's local space. Opacity, mask depth
 * and clip rectangle pass by value down the recursion, so siblings start from the same parent
 * state. A mask brackets its children: its shape is written first, and the same indices are
 * repeated afterwards to erase it.
 */
#include "engine/ui/canvas_renderer.h"

#include <cmath>
#include <optional>

#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

struct Walker {
    UiSystem& ui;
    UiMesh& mesh;
    Mat3 canvasFromWorld;
    const Object& root;
    int graphics = 0;

    // The box around the four transformed corners. A 100 x 100 rectangle turned by 45 degrees
    // gives one about 141 wide, so culling against it errs towards drawing.
    static Rect Bounds(const Mat3& m, const Rect& r) {
        Vec2 pts[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        Vec2 lo(INFINITY), hi(-INFINITY);
        for (Vec2 p : pts) {
            Vec2 q(m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]);
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        return {lo, hi};
    }

    void Walk(Object& o, float alpha, int depth, std::optional<Rect> clip) {
        if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
        // The root is exempt because it carries the canvas being built. Below it, a disabled
        // canvas does not stop the walk, and its elements are drawn here.
        if (&o != &root)
            if (auto* c = o.Get<Canvas>(); c && c->Enabled()) return;  // a nested canvas draws itself
        if (auto* group = o.Get<CanvasGroup>(); group && group->Enabled())
            alpha = group->ignoreParentGroups ? group->Alpha() : alpha * group->Alpha();
        // Ends the whole subtree, so a group further down that ignores its parents is not reached
        // either.
        if (alpha <= 0.f) return;
        auto* rt = o.Get<RectTransform>();
        Rect rect = rt ? rt->GetRect() : Rect{};
        Mat3 m = canvasFromWorld * o.LocalToWorld();
        Rect bounds = Bounds(m, rect);
        auto* mask = o.Get<Mask>();
        if (mask && !mask->Enabled()) mask = nullptr;
        // Masks nest at most eight deep. A deeper one is ignored, and its children are clipped by
        // the outer masks alone.
        if (mask && depth >= 8) mask = nullptr;

        auto graphicsHere = o.GetAll<Graphic>();
        bool visible = !clip || bounds.Overlaps(*clip);
        // A graphic that serves purely as the mask's shape is not drawn as a picture.
        bool drawOwn = !(mask && mask->shape == Mask::Shape::Graphic && !mask->showGraphic);
        if (visible && drawOwn) {
            for (Graphic* g : graphicsHere) {
                if (!g->Enabled()) continue;
                mesh.SetTransform(m);
                mesh.SetAlpha(alpha);
                // `depth` still counts the masks above, so an object's own graphics are not
                // clipped by its own mask.
                mesh.SetDefaultMaterial(ui.MaskedMaterial(depth));
                g->Populate(mesh, rect);
                ++graphics;
            }
        }
        std::uint32_t maskStart = 0, maskEnd = 0;
        if (mask) {
            mesh.SetTransform(m);
            mesh.SetAlpha(1.f);
            mesh.SetDefaultMaterial(ui.MaskWriter(depth + 1));
            maskStart = mesh.IndexCount();
            // The first graphic alone gives the shape. An object without graphics masks by its
            // full rectangle.
            Graphic* shape =
                mask->shape == Mask::Shape::Graphic && !graphicsHere.empty() ? graphicsHere.front() : nullptr;
            if (shape) {
                // The shape's own colour must not hide it: the writer keeps what has alpha.
                Color keep = shape->GetColor();
                Color tint = shape->Tint();
                shape->SetColor(keep.WithAlpha(1.f));
                shape->SetTint(Color::White);
                shape->Populate(mesh, rect);
                // This is the live component, so its own colour and tint must be put back after
                // the borrowed white.
                shape->SetColor(keep);
                shape->SetTint(tint);
            } else {
                SpriteRef white = ui.GetSprite("ui/builtin/white");
                mesh.Use(white->texture);
                // Both corners sample the middle of the white sprite, so its edges cannot thin the
                // mask.
                mesh.AddRect(rect, white->Uv({0.5f, 0.5f}), white->Uv({0.5f, 0.5f}), Color::White);
            }
            maskEnd = mesh.IndexCount();
            clip = clip ? Rect{glm::max(clip->min, bounds.min), glm::min(clip->max, bounds.max)} : bounds;
            ++depth;
        }
        // Children are walked even when this object was culled, since they may lie outside its
        // rectangle.
        for (size_t i = 0; i < o.ChildCount(); ++i) Walk(o.Child(i), alpha, depth, clip);
        // `depth` was raised above, so the eraser matches the writer's level. Without this step,
        // later siblings would meet a leftover mask. An empty shape wrote nothing and needs no
        // erasing.
        if (mask && maskEnd > maskStart) mesh.RepeatRange(maskStart, maskEnd, ui.MaskEraser(depth));
    }
};

}  // namespace

Texture* CanvasRenderer::MainTexture() const {
    return GetEngine().GetUi().GetSprite("ui/builtin/white")->texture.get();
}

void CanvasRenderer::Build(Geometry& out) {
    UiSystem& ui = GetEngine().GetUi();
    auto* canvas = GetObject().Get<Canvas>();
    if (!canvas) return;
    UiMesh mesh(out);
    Walker walker{ui, mesh, GetObject().WorldToLocal(), GetObject()};
    walker.Walk(GetObject(), 1.f, 0, std::nullopt);
    graphicCount = walker.graphics;
}

}  // namespace engine
