#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}
namespace Lumiro::Room {
class ICheckpointEvents;
}
namespace Lumiro::Character {
class CharacterMovement;
}

namespace app {

/// The cat's own sounds, on the root of its template. The running patter ("sfx/run"), the jump
/// ("sfx/jump") and the death ("sfx/death") are handed at creation to the cat's movement and death,
/// which decide when they play. The landing ("sfx/land") plays on the first physics step grounded after
/// falling faster than `landingSpeed`; the return ("sfx/respawn") when a checkpoint is loaded after a
/// death. Owns the sources; a missing file leaves its sound out.
class CatSounds final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float runVolume = 0.6f;  ///< Linear, 0 to 1.
        float jumpVolume = 0.8f;
        float landVolume = 0.7f;
        float deathVolume = 1.f;
        float respawnVolume = 0.8f;
        float landingSpeed = 4.f;  ///< Units per second downwards; a softer touch-down is silent.
    };

    CatSounds();
    explicit CatSounds(Settings settings);
    ~CatSounds() override;

    void Inject(engine::Resolver& resolver) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    std::unique_ptr<engine::AudioSource> MakeSource(const char* clip, float volume);

    Settings settings;
    Lumiro::Room::ICheckpointEvents* checkpoints = nullptr;
    Lumiro::Character::CharacterMovement* movement = nullptr;
    std::unique_ptr<engine::AudioSource> run, jump, land, death, respawn;
    engine::ScopedConnection died, loaded;
    bool diedSinceLoad = false;
    bool wasGrounded = true;
    float fallSpeed = 0.f;  ///< Downward speed of the last step in the air.
};

}  // namespace app
