/*
 * Works both values out afresh from the camera's current aspect, so a changed screen shape is
 * picked up at the next update.
 */
#include "foundation/kit/camera/fixed_camera_resolution.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "foundation/kit/extensions/camera_extensions.h"

namespace Brindle {

void FixedCameraResolution::UpdateResolution() {
    if (!cameraTarget) cameraTarget = GetObject().Get<engine::Camera>();
    engine::Camera* camera = cameraTarget.Get();
    if (!camera) return;
    float aspect = camera->Aspect();
    verticalFOV = CameraExtensions::CalcVertivalFOV(settings.horizontalFOV, aspect);
    // An aspect of 1.5 gives 3 / 1.5 = 2, and 2 * 1.5 is 3 again.
    camera->SetOrthographicSize(settings.defaultAspect / aspect);
}

}  // namespace Brindle
