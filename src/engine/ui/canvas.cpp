/*
 * Converts between screen pixels, world points and canvas units, and keeps the canvas registered
 * with the interface system while it is enabled. Mode, scale and camera come from the outermost
 * canvas, so nested canvases follow its settings and not their own. FitScreen sizes and places an
 * overlay root, and the local conversions rely on that transform being current.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Canvas::IsNested() const {
    Object* parent = GetObject().Parent();
    return parent && parent->GetInParent<Canvas>() != nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Climbs past the first match so that the last canvas found wins. Disabled canvases count too.
    for (Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* c = o->Get<Canvas>()) root = c;
    return *root;
}

CanvasMode Canvas::Mode() {
    return RootCanvas().settings.mode;
}

RectTransform& Canvas::Rect() const {
    auto* r = GetObject().Get<RectTransform>();
    return r ? *r : GetObject().Add<RectTransform>();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* c = o->Get<Canvas>()) root = c;
    const Settings& s = root->settings;
    if (s.mode == CanvasMode::World) return 1.f;
    UiSystem& system = GetEngine().GetUi();
    Vec2 screen = system.ScreenSize();
    // The floor of 1 keeps a zero reference size from dividing by zero.
    Vec2 ref = glm::max(s.referenceResolution, Vec2(1.f));
    float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (s.scaling) {
        case CanvasScaling::Expand:
            // For 2560 x 1080 against 1920 x 1080 the ratios are 1.333 and 1: Expand takes 1 (a
            // 2560 x 1080 canvas), Shrink takes 1.333 (1920 x 810).
            return std::min(sx, sy);
        case CanvasScaling::Shrink:
            return std::max(sx, sy);
        case CanvasScaling::MatchWidthOrHeight: {
            float m = std::clamp(s.matchWidthOrHeight, 0.f, 1.f);
            // Averaging logarithms lets opposite ratios cancel: 2 and 0.5 at m = 0.5 give 1, where
            // a plain average would give 1.25.
            return std::exp2(Lerp(std::log2(sx), std::log2(sy), m));
        }
        case CanvasScaling::ConstantPixelSize:
            // 144 dpi multiplies by 1.5, while 72 dpi is held at 1 so the interface does not
            // shrink.
            return s.scaleFactor * std::max(1.f, system.Dpi() / 96.f);
    }
    return 1.f;
}

Vec2 Canvas::Size() const {
    return Rect().Size();
}

Camera* Canvas::EventCamera() const {
    if (Camera* c = eventCamera.Get()) return c;
    return GetEngine().GetRenderer().MainCamera();
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.settings.mode == CanvasMode::ScreenOverlay) {
        Vec2 screen = GetEngine().GetUi().ScreenSize();
        // An overlay has one world unit per pixel, but world y runs up and screen y down, hence
        // the flip. ScreenToWorld must stay its exact inverse.
        return {world.x - OverlayOrigin.x, screen.y - (world.y - OverlayOrigin.y)};
    }
    if (Camera* c = root.EventCamera()) return c->WorldToScreen(world);
    return world;
}

std::optional<Vec2> Canvas::ScreenToWorld(Vec2 screen) const {
    Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (root.settings.mode == CanvasMode::ScreenOverlay) {
        Vec2 size = GetEngine().GetUi().ScreenSize();
        return Vec2(OverlayOrigin.x + screen.x, OverlayOrigin.y + size.y - screen.y);
    }
    if (Camera* c = root.EventCamera()) return c->ScreenToWorld(screen);
    return std::nullopt;
}

std::optional<Vec2> Canvas::ScreenToCanvas(Vec2 screen) const {
    auto world = ScreenToWorld(screen);
    if (!world) return std::nullopt;
    // The root chooses the camera, but the local space is this canvas's own, so a nested canvas
    // gets its own coordinates.
    return GetObject().InverseTransformPoint(*world);
}

Vec2 Canvas::CanvasToScreen(Vec2 local) const {
    return WorldToScreen(GetObject().TransformPoint(local));
}

void Canvas::FitScreen(UiSystem& system) {
    Vec2 screen = system.ScreenSize();
    float s = ScaleFactor();
    RectTransform& r = Rect();
    r.DriveAsRoot(screen / s);
    Object& o = GetObject();
    // An object's position is its pivot's, so it moves by the pivot's share of the screen: pivot
    // 0.5 on 1920 pixels lies 960 from the origin.
    Vec2 at = OverlayOrigin + screen * r.Pivot();
    Vec3 p = o.Position();
    // Position, scale and rotation are written only when they differ, so a steady screen leaves
    // the transform alone. The z set by others is kept.
    if (p.x != at.x || p.y != at.y) o.SetPosition(Vec3(at, p.z));
    if (o.LocalScale() != Vec2(s)) o.SetLocalScale(s);
    if (o.LocalRotation() != 0.f) o.SetLocalRotation(0.f);
}

std::uint64_t Canvas::DrawSerial() const {
    const CanvasRenderer* r = renderer.Get();
    return r ? r->CreationOrder() : 0;
}

void Canvas::LayOut() {
    LayOutCanvas(RootCanvas());
}

void Canvas::OnCreate() {
    if (!GetObject().Get<RectTransform>()) GetObject().Add<RectTransform>();
}

void Canvas::OnEnable() {
    ui = &GetEngine().GetUi();
    // The handle outlives a disable, so enabling again reuses the same renderer and DrawSerial
    // does not change.
    if (!renderer) {
        auto* existing = GetObject().Get<CanvasRenderer>();
        renderer = existing ? existing : &GetObject().Add<CanvasRenderer>();
    }
    renderer->SetEnabled(true);
    ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    // `ui` is null until the first enable.
    if (ui) ui->RemoveCanvas(*this);
    if (auto* r = renderer.Get()) r->SetEnabled(false);
}

}  // namespace engine
