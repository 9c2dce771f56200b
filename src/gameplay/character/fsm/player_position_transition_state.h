#pragma once

#include "engine/core/math.h"
#include "engine/inject/container.h"
#include "engine/physics/physics_types.h"
#include "gameplay/character/fsm/character_state.h"

namespace Lumiro::Character {
class CharacterMovement;
class ICharacterView;
}  // namespace Lumiro::Character

namespace Lumiro::Character::FSM {

class NetworkCharacterFSM;

/// A gate carries the cat: it floats (no gravity, controls off, a kinematic body that ignores the
/// given layers) straight to the end point at a fixed speed, then goes back to the state after it.
class PlayerPositionTransitionState final : public CharacterState {
public:
    struct Settings {
        float TransitionSpeed = 9.f;                              ///< Units per second; a run is 7.5.
        engine::LayerMask TargetIgnoreLayers = engine::NoLayers;  ///< Layers passed through on the way.
    };

    using Dependencies = engine::Needs<CharacterMovement&, NetworkCharacterFSM&, ICharacterView*,
                                       SimpleFSM::IState*, const Settings&>;
    PlayerPositionTransitionState(CharacterMovement& characterMovement, NetworkCharacterFSM& fsm,
                                  ICharacterView* characterMovementView,
                                  SimpleFSM::IState* stateAfterTransition, const Settings& settings)
        : characterMovement(characterMovement),
          fsm(fsm),
          characterMovementView(characterMovementView),
          stateAfterTransition(stateAfterTransition),
          settings(settings) {}

    /// Where the cat is carried; set by the transition that starts this state.
    engine::Vec2 TransitionEndPosition{0.f};
    [[nodiscard]] engine::Vec2 TransitionDirection() const { return transitionDirection; }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void Stop() override;

private:
    CharacterMovement& characterMovement;
    NetworkCharacterFSM& fsm;
    ICharacterView* characterMovementView;
    SimpleFSM::IState* stateAfterTransition;
    Settings settings;
    engine::Vec2 transitionStartPosition{0.f};
    engine::Vec2 transitionDirection{0.f};
    engine::LayerMask initialLayer = engine::NoLayers;
};

}  // namespace Lumiro::Character::FSM
