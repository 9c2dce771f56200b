/*
 * Shakes one camera by moving it just before it renders and putting it back right after, so code
 * outside the render sees the unshaken position. Starting a shake stores its preset and start time
 * and hooks into the render events. The first camera to render after the shake's end removes the
 * hooks. One shake runs at a time, and a new one replaces the old.
 */
#include "gameplay/objects/effects/camera_shaker.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace Lumiro::Effects {

CameraShaker::CameraShaker(engine::Camera& camera, const CameraShakePresets* shakePresets)
    : CameraPipelineUser(camera.GetEngine().GetRenderer()),
      engine(camera.GetEngine()),
      targetCamera(&camera),
      presets(shakePresets ? shakePresets : &builtInPresets) {}

double CameraShaker::Now() const {
    return engine.GetTime().Realtime();
}

void CameraShaker::StartNewShake(std::shared_ptr<const CameraShakePreset> preset) {
    // A null preset leaves a running shake as it is, and so does an unknown name in Shake.
    if (!preset) return;
    SubscribeOnPipelineEvents();
    cameraShakePreset = std::move(preset);
    shakeStart = Now();
}

void CameraShaker::Shake(std::string_view preset) {
    auto found = presets->Find(preset);
    if (!found) {
        engine::Log::Error("No camera shake named \"{}\": add it to the level's shake presets", preset);
        return;
    }
    StartNewShake(std::move(found));
}

float CameraShaker::ShakeLifetime() const {
    // The subtraction is done in double and only the small result narrowed, so a long session
    // doesn't make the shake coarse.
    return static_cast<float>(Now() - shakeStart);
}

float CameraShaker::ShakeProgress() const {
    float duration = cameraShakePreset ? cameraShakePreset->Duration() : 0.f;
    // 0.15 s into a 0.6 s shake gives 0.25. No preset or no duration counts as finished, which
    // also avoids dividing by zero.
    return duration > 0.f ? ShakeLifetime() / duration : 1.f;
}

bool CameraShaker::IsShaking() const {
    return cameraShakePreset && ShakeLifetime() <= cameraShakePreset->Duration();
}

engine::Vec3 CameraShaker::GetShakeVector(float progress) const {
    if (!cameraShakePreset) return engine::Vec3(0.f);
    engine::Vec3 shake = cameraShakePreset->GetShakeVector(progress);
    switch (cameraShakePreset->ShakingSpace()) {
        case CameraShakePreset::Space::World:
            return shake;
        case CameraShakePreset::Space::Camera: {
            engine::Camera* cam = targetCamera.Get();
            if (!cam) return shake;
            // Only x and y turn with the camera; z passes through unchanged.
            return {engine::Rotate(engine::Vec2(shake), cam->GetObject().Rotation()), shake.z};
        }
    }
    // Reached only by a value outside the two named spaces.
    throw std::logic_error("camera shake space not implemented");
}

void CameraShaker::OnPreRenderCamera(engine::Camera& cam) {
    // Tested before the camera is compared, so another camera's render can also end the
    // subscription.
    if (!IsShaking()) {
        UnsubscribeFromPipelineEvents();
        return;
    }
    if (&cam != targetCamera.Get()) return;
    engine::Object& object = cam.GetObject();
    // Saved afresh for each render, so the camera's own movement during a shake is kept and
    // offsets don't pile up.
    localPosition = object.LocalPosition();
    object.SetLocalPosition(localPosition + GetShakeVector(ShakeProgress()));
    moved = true;
}

void CameraShaker::OnPostRenderCamera(engine::Camera& cam) {
    // Without `moved`, a post-render with no shift before it would write back an old position.
    if (&cam != targetCamera.Get() || !moved) return;
    cam.GetObject().SetLocalPosition(localPosition);
    moved = false;
}

void CameraShaker::Dispose() {
    // Always: a shaker that left its hooks behind would move a camera it no longer looks after.
    UnsubscribeFromPipelineEvents();
    // With no preset, IsShaking is false and GetShakeVector returns zero.
    cameraShakePreset.reset();
}

}  // namespace Lumiro::Effects
