#pragma once

namespace Lumiro::Character::FSM {

/// Stepped once a frame by the character's state machine while entered.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace Lumiro::Character::FSM
