#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "gameplay/character/view/view_state.h"

namespace Lumiro::Character {

class CharacterMovement;
class ICharacterInputProvider;
class ICharacterView;
class NetworkCharacterViewFlipper;

/// Chooses the cat's view state every physics step from the movement and the input: run or idle (or
/// the wheel's two runs) on the ground, jump in the air. Only a change reaches the view. The state
/// machine's alive state enables it; after LevelFinished it shows Win and chooses nothing more.
class CharacterAnimationController final : public engine::Component, public engine::Injectable {
public:
    void Inject(engine::Resolver& resolver) override;
    /// For a cat built without a container; the view and flipper are otherwise found on the object.
    void SetParts(ICharacterInputProvider* input, CharacterMovement* movement, ICharacterView* view);

    /// Requests `state` when the view does not show it already.
    void SetState(ViewState state);
    void LevelFinished();
    [[nodiscard]] bool IsInverseRotation() const;

    bool OnWheel = false;
    bool WheelInverseRotation = false;

    [[nodiscard]] ICharacterView* NetworkCharacterView() const { return networkCharacterView; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    ICharacterInputProvider* characterInputProvider = nullptr;
    CharacterMovement* characterMovement = nullptr;
    ICharacterView* networkCharacterView = nullptr;
    NetworkCharacterViewFlipper* flipper = nullptr;
    bool isLevelFinished = false;
};

}  // namespace Lumiro::Character
