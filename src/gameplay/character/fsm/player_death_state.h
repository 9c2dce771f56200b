#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/inject/container.h"
#include "gameplay/character/fsm/character_hooks.h"
#include "gameplay/character/fsm/character_state.h"

namespace engine {
class Object;
}

namespace Lumiro::Character {
class CharacterMovement;
class ICharacterView;
}  // namespace Lumiro::Character

namespace Lumiro::Character::FSM {

/// The death sequence: the cat is thrown up at 45 degrees away from its killer with its controls off,
/// the camera shakes, and when the state ends (after the machine's death time) it respawns at the last
/// checkpoint.
class PlayerDeathState final : public CharacterState {
public:
    struct Settings {
        std::string DeathCameraShakePreset = "death";  ///< Named shake of the level's camera.
        engine::Vec2 DeathThrowTargetDirection{
            1.f, 1.f};                             ///< Kept for the data; the throw is fixed at 45 degrees.
        float DeathThrowDirectionDeviation = 0.f;  ///< Kept for the data.
        float DeathThrowForce =
            18.f;  ///< Impulse, mass x units per second: about 1.4 units up for the tuned cat.
    };

    using Dependencies = engine::Needs<ICameraShaker*, ICheckpointLoader*, CharacterMovement&,
                                       ICharacterView*, IGraffitiButton*, const Settings&>;
    PlayerDeathState(ICameraShaker* cameraShaker, ICheckpointLoader* checkpointLoader,
                     CharacterMovement& characterMovement, ICharacterView* characterView,
                     IGraffitiButton* graffitiView, const Settings& settings)
        : cameraShaker(cameraShaker),
          checkpointLoader(checkpointLoader),
          characterMovement(characterMovement),
          characterView(characterView),
          graffitiView(graffitiView),
          settings(settings) {}

    /// Who killed the cat; set by the death transition just before the state starts.
    engine::Object* Killer = nullptr;
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void Stop() override;

private:
    ICameraShaker* cameraShaker;
    ICheckpointLoader* checkpointLoader;
    CharacterMovement& characterMovement;
    ICharacterView* characterView;
    IGraffitiButton* graffitiView;
    Settings settings;
};

}  // namespace Lumiro::Character::FSM
