#pragma once

#include "engine/inject/container.h"
#include "gameplay/character/fsm/character_hooks.h"
#include "gameplay/character/fsm/character_state.h"

namespace Lumiro::Character {
class CharacterAnimationController;
class CharacterMovement;
class ICharacterView;
class NetworkCharacterViewFlipper;
}  // namespace Lumiro::Character

namespace Lumiro::Character::FSM {

/// The player steers: the view starts idle, the graffiti button works, the controls are on (the body
/// turns dynamic in the movement's next step), the animation controller and the flipper run.
class PlayerAliveState final : public CharacterState {
public:
    using Dependencies = engine::Needs<IGraffitiButton*, ICharacterView*, CharacterAnimationController*,
                                       CharacterMovement&, NetworkCharacterViewFlipper*>;
    PlayerAliveState(IGraffitiButton* graffitiView, ICharacterView* characterView,
                     CharacterAnimationController* animationController, CharacterMovement& characterMovement,
                     NetworkCharacterViewFlipper* flipper)
        : graffitiView(graffitiView),
          characterView(characterView),
          animationController(animationController),
          characterMovement(characterMovement),
          flipper(flipper) {}

protected:
    void Start() override;
    void Stop() override;

private:
    IGraffitiButton* graffitiView;
    ICharacterView* characterView;
    CharacterAnimationController* animationController;
    CharacterMovement& characterMovement;
    NetworkCharacterViewFlipper* flipper;
};

}  // namespace Lumiro::Character::FSM
