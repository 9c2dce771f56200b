#pragma once

#include "foundation/kit/simple_fsm/state.h"
#include "gameplay/character/fsm/updatable.h"

namespace Lumiro::Character::FSM {

/// A state of the character's machine. Its id is its place in the machine (set by Register). Each frame
/// while entered it runs its own Update, then the per-frame step of each of its transitions.
class CharacterState : public SimpleFSM::State, public IUpdatable {
public:
    [[nodiscard]] int Id() const { return id; }
    void SetId(int value) { id = value; }

    void OnUpdate(float deltaTime) override;

protected:
    virtual void Update(float /*deltaTime*/) {}

private:
    int id = -1;
};

}  // namespace Lumiro::Character::FSM
