#pragma once

#include <string>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
namespace Lumiro::Character::FSM {
class ICameraShaker;
}

namespace Lumiro::Objects::Obstacles {

/// The look of an explosive box: its calm and lit pictures, and the blast (the box's picture hidden, a
/// burst of fire and smoke, a shake of the level's camera).
class ExplosiveBoxView final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string explosionCameraShakePreset = "explosion";
        engine::Handle<engine::ParticleSystem> explosionParticles;
        engine::Handle<engine::SpriteRenderer> spriteRenderer;
        std::string inactiveSprite = "objects/explosive_box";
        std::string activeSprite = "objects/explosive_box_lit";
    };
    ExplosiveBoxView() = default;
    explicit ExplosiveBoxView(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void SetActiveSprite();
    void SetInactiveSprite();
    void StartExplosionEffect();
    [[nodiscard]] int ShakeCount() const { return shakes; }

private:
    Settings settings;
    Character::FSM::ICameraShaker* cameraShaker = nullptr;
    int shakes = 0;
};

}  // namespace Lumiro::Objects::Obstacles
