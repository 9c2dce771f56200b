#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// The arithmetic of the kit's camera helpers, over the camera's numbers, so that any camera (and a
// test) can use it.
namespace Brindle::CameraExtensions {

/// A point in viewport coordinates (0..1 on each axis, from the bottom left) as a position in a canvas
/// rectangle of `canvasSize`, measured from its centre. This is the second half of the world-to-canvas
/// conversion that UI followers use.
[[nodiscard]] inline engine::Vec2 ViewportToCanvas(engine::Vec2 viewport, engine::Vec2 canvasSize) {
    return {viewport.x * canvasSize.x - canvasSize.x * 0.5f, viewport.y * canvasSize.y - canvasSize.y * 0.5f};
}

/// A world point as a position in `canvasRect` measured from its centre, through `camera`'s viewport:
/// where a UI follower puts its element over an object of the world.
[[nodiscard]] engine::Vec2 WorldToCanvas(const engine::Camera& camera, engine::Vec2 worldPosition,
                                         const engine::RectTransform& canvasRect);
[[nodiscard]] inline engine::Vec2 WorldToCanvas(const engine::Camera& camera, engine::Vec3 worldPosition,
                                                const engine::RectTransform& canvasRect) {
    return WorldToCanvas(camera, engine::Vec2(worldPosition), canvasRect);
}

/// Half-extents of a perspective view at its near plane, plus a margin: (h * aspect + margin.x,
/// h + margin.y) with h = near * tan(verticalFov / 2). The field of view is in degrees.
[[nodiscard]] engine::Vec2 GetViewportExtentsWithMargin(float nearClip, float verticalFovDegrees,
                                                        float aspect,
                                                        engine::Vec2 viewportMargin = {0.2f, 0.2f});

/// The vertical field of view (degrees) that keeps `hFOVInDeg` across a screen of `aspectRatio`
/// (width / height): 2 * atan(tan(h / 2) / aspect).
[[nodiscard]] float CalcVertivalFOV(float hFOVInDeg, float aspectRatio);

}  // namespace Brindle::CameraExtensions
