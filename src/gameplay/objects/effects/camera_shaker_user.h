#pragma once

#include <memory>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "gameplay/objects/effects/camera_shake_preset.h"

namespace Lumiro::Effects {

class CameraShaker;

/// Shakes the level's camera on demand (a scene event, a tool): the shaker comes from the container.
class CameraShakerUser final : public engine::Component, public engine::Injectable {
public:
    CameraShakerUser() = default;
    explicit CameraShakerUser(std::shared_ptr<const CameraShakePreset> preset)
        : cameraShakePreset(std::move(preset)) {}

    void Inject(engine::Resolver& resolver) override;
    void SetShaker(CameraShaker* shaker) { cameraShaker = shaker; }
    void SetPreset(std::shared_ptr<const CameraShakePreset> preset) { cameraShakePreset = std::move(preset); }

    /// Starts its preset; nothing without a shaker or a preset.
    void ShakeCamera();

private:
    CameraShaker* cameraShaker = nullptr;
    std::shared_ptr<const CameraShakePreset> cameraShakePreset;
};

}  // namespace Lumiro::Effects
