#include "gameplay/character/fsm/character_state.h"

namespace Lumiro::Character::FSM {

void CharacterState::OnUpdate(float deltaTime) {
    Update(deltaTime);
    // The update may have left this state; its transitions are exited then and must not be stepped.
    const auto& transitions = Transitions();
    for (size_t i = 0; i < transitions.size() && IsEnter(); ++i) {
        std::shared_ptr<SimpleFSM::ITransition> transition = transitions[i];
        if (auto* updatable = dynamic_cast<IUpdatable*>(transition.get())) updatable->OnUpdate(deltaTime);
    }
}

}  // namespace Lumiro::Character::FSM
