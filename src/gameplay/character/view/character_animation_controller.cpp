/*
 * Picks a view state from ground contact, horizontal input and the wheel flags on each physics
 * step, and passes it to the view when it differs from the current one. Its collaborators come
 * from the container, from SetParts or from the object itself. Other code sets the wheel flags,
 * which are read on the next step.
 */
#include "gameplay/character/view/character_animation_controller.h"

#include <cmath>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/character/input/character_input_provider.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/character/view/network_character_view_flipper.h"

namespace Lumiro::Character {

void CharacterAnimationController::Inject(engine::Resolver& resolver) {
    characterInputProvider = resolver.TryGet<ICharacterInputProvider>();
    characterMovement = resolver.TryGet<CharacterMovement>();
    // A view that is already set is kept, while the input and the movement are always taken from
    // the container.
    if (!networkCharacterView) networkCharacterView = resolver.TryGet<ICharacterView>();
}

void CharacterAnimationController::SetParts(ICharacterInputProvider* input, CharacterMovement* movement,
                                            ICharacterView* view) {
    characterInputProvider = input;
    characterMovement = movement;
    networkCharacterView = view;
}

void CharacterAnimationController::OnCreate() {
    engine::Object& self = GetObject();
    // Fallback when neither the container nor SetParts gave a view; with several on the object,
    // the last one found is used.
    if (!networkCharacterView)
        for (const auto& component : self.Components())
            if (auto* view = dynamic_cast<ICharacterView*>(component.get())) networkCharacterView = view;
    flipper = self.Get<NetworkCharacterViewFlipper>();
    if (!characterMovement) characterMovement = self.Get<CharacterMovement>();
}

void CharacterAnimationController::SetState(ViewState state) {
    if (networkCharacterView && state != networkCharacterView->CurrentState())
        networkCharacterView->SetState(state);
}

void CharacterAnimationController::LevelFinished() {
    // Stops the choice made in OnPhysicsStep from replacing Win; direct SetState calls still get
    // through.
    isLevelFinished = true;
    SetState(ViewState::Win);
}

// Backward when the two flags agree. A wheel that is not inverted under a cat flipped right
// compares false with true, giving the forward run; the same wheel under a cat not flipped right
// gives the backward one. Without a flipper the cat counts as not flipped right.
bool CharacterAnimationController::IsInverseRotation() const {
    bool flippedRight = flipper && flipper->IsFlippedRight();
    return WheelInverseRotation == flippedRight;
}

void CharacterAnimationController::OnPhysicsStep() {
    // Nothing is chosen until the view has a track, so the first state has to be requested from
    // elsewhere through SetState.
    if (!networkCharacterView || !networkCharacterView->HasCurrentTrack() || isLevelFinished) return;
    ViewState current = networkCharacterView->CurrentState();
    bool mixing = networkCharacterView->IsMixing();
    float force = characterInputProvider ? characterInputProvider->GetHorizontalMoveForce() : 0.f;
    ViewState next;
    // Without a movement component the cat counts as airborne.
    if (characterMovement && characterMovement->CharacterOnGround()) {
        if (std::abs(force) > 0.01f)
            next = ViewState::Run;
        else if (OnWheel)
            next = IsInverseRotation() ? ViewState::WheelRunningBackward : ViewState::WheelRunningForward;
        else
            next = ViewState::Idle;
    } else {
        // An idle or run still blending in is left to finish its blend before the jump may replace
        // it, so a brief loss of ground right after landing does not flip the animation.
        if ((current == ViewState::Idle || current == ViewState::Run) && mixing) return;
        next = ViewState::Jump;
    }
    SetState(next);
}

}  // namespace Lumiro::Character
