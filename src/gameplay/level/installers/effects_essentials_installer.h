#pragma once

#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "gameplay/objects/effects/camera_shaker.h"

namespace engine {
class Camera;
}

namespace Lumiro::Installers {

/// In the level scene's context: the camera shake of `targetCamera`, made on first request, also as the
/// death state's ICameraShaker. The container disposes it with the scene (which removes its render
/// hooks) without a disposable contract of its own: only one binding of a container may take one.
class EffectsEssentialsInstaller final : public engine::Installer {
public:
    explicit EffectsEssentialsInstaller(engine::Camera& targetCamera) : targetCamera(targetCamera) {}
    void InstallBindings(engine::Container& container) override {
        container.BindInterfacesAndSelfTo<Effects::CameraShaker, Character::FSM::ICameraShaker>()
            .AsSingle()
            .WithArguments(&targetCamera);
    }

private:
    engine::Camera& targetCamera;
};

}  // namespace Lumiro::Installers
