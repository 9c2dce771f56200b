#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/inject/container.h"
#include "engine/inject/disposable.h"
#include "engine/scene/handle.h"
#include "foundation/utilities/camera_pipeline_user.h"
#include "gameplay/character/fsm/character_hooks.h"
#include "gameplay/objects/effects/camera_shake_preset.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace Lumiro::Effects {

/// The level's camera shake. Just before the target camera draws it moves the camera by the running
/// preset's vector, and just after it puts the camera back, so the room camera never sees the shake.
/// Shakes run on the wall clock (Time::Realtime): pausing or slowing the game does not stretch them.
///
/// The render hooks are registered from the start of a shake until the first render after its end, and
/// always removed by Dispose (the level scene's container disposes it when the scene ends). One per
/// level scene; it must end before its engine. The camera may go first: the shaker then does nothing.
class CameraShaker final : public Utilites::CameraPipelineUser,
                           public engine::IDisposable,
                           public Character::FSM::ICameraShaker {
public:
    using Dependencies = engine::Needs<engine::Camera&, const CameraShakePresets*>;
    /// `presets` names the shakes that Shake(name) starts; none gives the built-in ones.
    explicit CameraShaker(engine::Camera& targetCamera, const CameraShakePresets* presets = nullptr);

    /// Registers the hooks (once), makes the preset current and restarts the clock; a running shake is
    /// replaced.
    void StartNewShake(std::shared_ptr<const CameraShakePreset> cameraShakePreset);
    /// The named preset; an unknown name is logged and ignored.
    void Shake(std::string_view preset) override;

    /// Seconds of wall-clock time since the last shake started.
    [[nodiscard]] float ShakeLifetime() const;
    /// The lifetime over the preset's duration (0 at the start, 1 at the end).
    [[nodiscard]] float ShakeProgress() const;
    [[nodiscard]] bool IsShaking() const override;
    /// World space: the preset's vector; camera space: turned with the camera.
    [[nodiscard]] engine::Vec3 GetShakeVector(float progress) const;
    [[nodiscard]] const std::shared_ptr<const CameraShakePreset>& CurrentPreset() const {
        return cameraShakePreset;
    }

    /// Removes the hooks, shaking or not, and ends the shake.
    void Dispose() override;

protected:
    void OnPostRenderCamera(engine::Camera& cam) override;
    void OnPreRenderCamera(engine::Camera& cam) override;

private:
    [[nodiscard]] double Now() const;

    engine::Engine& engine;
    engine::Handle<engine::Camera> targetCamera;
    CameraShakePresets builtInPresets;
    const CameraShakePresets* presets;
    std::shared_ptr<const CameraShakePreset> cameraShakePreset;
    double shakeStart = 0.0;
    engine::Vec3 localPosition{0.f};
    bool moved = false;  ///< The camera is offset now, between its pre- and post-render hooks.
};

}  // namespace Lumiro::Effects
