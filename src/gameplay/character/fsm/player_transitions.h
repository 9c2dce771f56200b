#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "gameplay/character/fsm/character_transition.h"

namespace engine {
class Object;
struct Time;
}  // namespace engine

namespace Lumiro::Entities {
class Death;
}

namespace Lumiro::Character {
class TransitableObject;
}

namespace Lumiro::Character::FSM {

class PlayerDeathState;
class PlayerPositionTransitionState;

/// Alive to dead: fires when the cat's Death raises Died, handing the killer to the death state.
class OnDeathTransition final : public CharacterTransition {
public:
    OnDeathTransition(PlayerDeathState& deathState, Entities::Death& death);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    PlayerDeathState& deathState;
    Entities::Death& death;
    engine::ScopedConnection subscription;
};

/// Alive to carried: fires when a gate asks the cat's TransitableObject for a transition.
class OnPositionTransitionStartedTransition final : public CharacterTransition {
public:
    OnPositionTransitionStartedTransition(PlayerPositionTransitionState& playerPositionTransitionState,
                                          TransitableObject& transitableObject);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    PlayerPositionTransitionState& playerPositionTransitionState;
    TransitableObject& transitableObject;
    engine::ScopedConnection subscription;
};

/// Fires once `timeoutDuration` seconds of real time (the wall clock: game time slowed or stopped does
/// not stretch it) have passed since it was entered; checked every frame.
class TimeoutTransition final : public CharacterTransition {
public:
    TimeoutTransition(SimpleFSM::IState* nextState, float timeoutDuration, const engine::Time& time)
        : CharacterTransition(nextState), timeoutDuration(timeoutDuration), time(time) {}

    void OnUpdate(float deltaTime) override;

protected:
    void OnEnter() override;

private:
    float timeoutDuration;
    const engine::Time& time;
    double startTime = 0.0;
};

}  // namespace Lumiro::Character::FSM
