/*
 * Converts between world, viewport and screen coordinates for an orthographic camera.
 * PixelViewport turns the viewport fractions into whole pixels, and the aspect, extents and
 * matrices build on it, so they follow the size of the render target. The conversions store no
 * results: each call reads the settings and the object's current position and rotation. Enabling
 * adds the camera to the renderer, and disabling removes it.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

void Camera::OnEnable() {
    renderer = &GetEngine().GetRenderer();
    renderer->AddCamera(*this);
}

void Camera::OnDisable() {
    if (renderer) renderer->RemoveCamera(*this);
}

Vec2 Camera::TargetSize() const {
    // Until the camera is first enabled the pointer is null, and the engine is asked instead.
    return renderer ? renderer->TargetSize() : GetEngine().GetRenderer().TargetSize();
}

PixelRect Camera::PixelViewport() const {
    Vec2 size = TargetSize();
    const Rect& v = settings.viewport;
    float x0 = std::clamp(v.min.x, 0.f, 1.f) * size.x, x1 = std::clamp(v.max.x, 0.f, 1.f) * size.x;
    float y0 = std::clamp(v.min.y, 0.f, 1.f) * size.y, y1 = std::clamp(v.max.y, 0.f, 1.f) * size.y;
    // Edges are rounded rather than sizes, so viewports sharing an edge leave no gap: on a target
    // 1001 wide split at 0.5, both round 500.5 to 501, giving widths of 501 and 500.
    int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
    int bottom = static_cast<int>(std::lround(y0)), top = static_cast<int>(std::lround(y1));
    int targetHeight = static_cast<int>(std::lround(size.y));
    // Flips to a top-left origin: the lower half of a 1080-high target has top 540, so y is 540.
    // An inverted viewport gets size 0.
    return PixelRect{left, targetHeight - top, std::max(0, right - left), std::max(0, top - bottom)};
}

float Camera::Aspect() const {
    PixelRect p = PixelViewport();
    return p.height > 0 ? static_cast<float>(p.width) / static_cast<float>(p.height) : 1.f;
}

Vec2 Camera::HalfExtents() const {
    return {settings.orthographicSize * Aspect(), settings.orthographicSize};
}

float Camera::WorldPerPixel() const {
    PixelRect p = PixelViewport();
    // The full view height over its pixels: 2 * 5.4 / 1080 is 0.01 units.
    return p.height > 0 ? 2.f * settings.orthographicSize / static_cast<float>(p.height) : 0.f;
}

Mat3 Camera::WorldToView() const {
    Vec2 position = GetObject().Position2();
    float degrees = GetObject().Rotation();
    float c = std::cos(-degrees * Deg2Rad), s = std::sin(-degrees * Deg2Rad);
    // Rotate by -rotation after moving by -position (column-major: m[column][row]).
    Mat3 m(1.f);
    m[0][0] = c;
    m[0][1] = s;
    m[1][0] = -s;
    m[1][1] = c;
    // The position goes through the same rotation and is negated, so the camera's own position
    // lands on the origin.
    m[2][0] = -(c * position.x - s * position.y);
    m[2][1] = -(s * position.x + c * position.y);
    return m;
}

Mat4 Camera::ViewProjection() const {
    Mat3 view = WorldToView();
    Vec2 half = HalfExtents();
    // A view without extent scales to zero instead of dividing by zero.
    float sx = half.x > 0.f ? 1.f / half.x : 0.f, sy = half.y > 0.f ? 1.f / half.y : 0.f;
    Mat4 m(1.f);
    m[0][0] = view[0][0] * sx;
    m[0][1] = view[0][1] * sy;
    m[1][0] = view[1][0] * sx;
    m[1][1] = view[1][1] * sy;
    m[3][0] = view[2][0] * sx;
    m[3][1] = view[2][1] * sy;
    return m;
}

Rect Camera::WorldView() const {
    Vec2 half = HalfExtents();
    Vec2 center = GetObject().Position2();
    float degrees = GetObject().Rotation();
    if (degrees == 0.f) return Rect::FromCenter(center, half * 2.f);
    // The other two corners are these negated, so absolute values cover all four. Half extents 9.6
    // by 5.4 turned 90 degrees reach 5.4 by 9.6.
    Vec2 a = Rotate({half.x, half.y}, degrees), b = Rotate({half.x, -half.y}, degrees);
    Vec2 reach(std::max(std::abs(a.x), std::abs(b.x)), std::max(std::abs(a.y), std::abs(b.y)));
    return {center - reach, center + reach};
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    Mat4 vp = ViewProjection();
    // No division by w is needed: the matrix leaves it at 1.
    Vec4 clip = vp * Vec4(world, 0.f, 1.f);
    return {(clip.x + 1.f) * 0.5f, (clip.y + 1.f) * 0.5f};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    // Undoes WorldToViewport step by step, scaling before rotating and moving, so no matrix is
    // inverted.
    Vec2 half = HalfExtents();
    Vec2 local((viewport.x * 2.f - 1.f) * half.x, (viewport.y * 2.f - 1.f) * half.y);
    return GetObject().Position2() + Rotate(local, GetObject().Rotation());
}

Vec2 Camera::ViewportToScreen(Vec2 viewport) const {
    PixelRect p = PixelViewport();
    return {static_cast<float>(p.x) + viewport.x * static_cast<float>(p.width),
            static_cast<float>(p.y) + (1.f - viewport.y) * static_cast<float>(p.height)};
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    PixelRect p = PixelViewport();
    if (p.width <= 0 || p.height <= 0) return Vec2(0.f);
    return {(screen.x - static_cast<float>(p.x)) / static_cast<float>(p.width),
            1.f - (screen.y - static_cast<float>(p.y)) / static_cast<float>(p.height)};
}

bool Camera::ContainsScreenPoint(Vec2 screen) const {
    PixelRect p = PixelViewport();
    // Left and top edges count as inside, right and bottom do not, so adjoining viewports never
    // both claim a point.
    return screen.x >= static_cast<float>(p.x) && screen.y >= static_cast<float>(p.y) &&
           screen.x < static_cast<float>(p.x + p.width) && screen.y < static_cast<float>(p.y + p.height);
}

}  // namespace engine
