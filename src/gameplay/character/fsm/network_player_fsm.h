#pragma once

#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/character/fsm/player_death_state.h"
#include "gameplay/character/fsm/player_position_transition_state.h"

namespace Lumiro::Character::FSM {

class PlayerAliveState;

/// The player's machine: alive (0), dead (1) and carried by a gate (2). Alive goes to dead on a death
/// and to carried when a gate starts a transition; dead comes back alive, respawned, after
/// playerDeathStateDuration seconds of real time; carried comes back once past the end point.
class NetworkPlayerFSM final : public NetworkCharacterFSM {
public:
    struct Settings {
        float playerDeathStateDuration = 1.2f;  ///< Seconds of real time from the death to the respawn.
        PlayerDeathState::Settings playerDeathStateSettings;
        PlayerPositionTransitionState::Settings playerPositionTransitionStateSettings;
    };

    NetworkPlayerFSM() = default;
    explicit NetworkPlayerFSM(Settings settings) : settings(std::move(settings)) {}

    /// The current state is the death state (false before the machine starts).
    [[nodiscard]] bool IsDead() const override;
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    [[nodiscard]] PlayerAliveState* AliveState() const { return aliveState; }
    [[nodiscard]] PlayerDeathState* DeathState() const { return deathState; }
    [[nodiscard]] PlayerPositionTransitionState* PositionTransitionState() const { return transitionState; }

protected:
    SimpleFSM::IState* InitializeStates() override;

private:
    Settings settings;
    PlayerAliveState* aliveState = nullptr;
    PlayerDeathState* deathState = nullptr;
    PlayerPositionTransitionState* transitionState = nullptr;
};

}  // namespace Lumiro::Character::FSM
