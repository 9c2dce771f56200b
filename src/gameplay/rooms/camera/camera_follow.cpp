/*
 * Steps a camera's orthographic size towards a target from a routine, looking the camera up again
 * after each wait because it may be destroyed in between.
 */
#include "gameplay/rooms/camera/camera_follow.h"

#include "engine/tasks/waits.h"

namespace Lumiro::CameraFollow {

engine::Task<> ZoomOrthographicSize(engine::Handle<engine::Camera> camera, float targetSize, float duration,
                                    const engine::Time& time) {
    engine::Camera* cam = camera.Get();
    if (!cam) co_return;
    float start = cam->OrthographicSize();
    float elapsed = 0.f;
    // A duration of zero or less skips the loop, so nothing is divided by it and the size is set
    // at once.
    while (elapsed < duration) {
        cam = camera.Get();
        if (!cam) co_return;
        cam->SetOrthographicSize(start + (targetSize - start) * std::clamp(elapsed / duration, 0.f, 1.f));
        elapsed += time.deltaTime;
        co_await engine::NextFrame();
    }
    cam = camera.Get();
    if (cam) cam->SetOrthographicSize(targetSize);
}

}  // namespace Lumiro::CameraFollow
