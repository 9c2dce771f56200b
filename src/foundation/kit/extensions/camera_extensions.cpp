/*
 * Converts world points to canvas positions and works out the extents and field of view of
 * perspective cameras.
 */
#include "foundation/kit/extensions/camera_extensions.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Brindle::CameraExtensions {

engine::Vec2 WorldToCanvas(const engine::Camera& camera, engine::Vec2 worldPosition,
                           const engine::RectTransform& canvasRect) {
    // On a canvas 800 wide, viewport x 0.75 becomes 600 - 400 = 200, right of the centre.
    return ViewportToCanvas(camera.WorldToViewport(worldPosition), canvasRect.Size());
}

engine::Vec2 GetViewportExtentsWithMargin(float nearClip, float verticalFovDegrees, float aspect,
                                          engine::Vec2 viewportMargin) {
    float h = nearClip * std::tan(verticalFovDegrees * 0.5f * engine::Deg2Rad);
    return {h * aspect + viewportMargin.x, h + viewportMargin.y};
}

float CalcVertivalFOV(float hFOVInDeg, float aspectRatio) {
    // 90 degrees across at aspect 2 gives 2 * atan(1 / 2), about 53.1 degrees; aspect 1 returns
    // the input.
    return 2.f * std::atan(std::tan(hFOVInDeg * 0.5f * engine::Deg2Rad) / aspectRatio) * engine::Rad2Deg;
}

}  // namespace Brindle::CameraExtensions
