#pragma once

#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "engine/inject/disposable.h"
#include "engine/scene/handle.h"
#include "gameplay/character/fsm/character_hooks.h"
#include "gameplay/rooms/activation/room_events.h"

namespace Lumiro::Character {
class CharacterProvider;
}

namespace Lumiro::LevelManagement {

class Checkpoint;
class LevelInfo;
class LevelSwitcher;

/// Holds the level's start and current checkpoints and puts the player back there: at every level
/// switch (from the start), after each death and on demand (from the current one). Every load raises
/// CheckpointLoaded, also with no player yet, so that what must look fresh again can reset itself. One
/// per level scene; disposed with the scene's container.
class CheckpointLoader final : public engine::IDisposable,
                               public Character::FSM::ICheckpointLoader,
                               public Room::ICheckpointEvents {
public:
    using Dependencies = engine::Needs<LevelSwitcher&, Character::CharacterProvider*>;
    CheckpointLoader(LevelSwitcher& levelSwitcher, Character::CharacterProvider* characterProvider);
    ~CheckpointLoader() override;

    [[nodiscard]] Checkpoint* CurrentCheckpoint() const;
    [[nodiscard]] Checkpoint* StartCheckpoint() const;

    void LoadFromStart();
    void LoadFromCheckpoint() override;
    void ResetCurrentCheckpointToStart();
    void SetCurrentCheckpoint(Checkpoint* checkpoint);

    [[nodiscard]] engine::Signal<>& CheckpointLoaded() override { return checkpointLoaded; }

    void Dispose() override;

private:
    void OnLevelSwitched(LevelInfo& info, int index);
    void LoadFrom(Checkpoint* checkpoint);

    Character::CharacterProvider* characterProvider;
    engine::Handle<Checkpoint> currentCheckpoint;
    engine::Handle<Checkpoint> startCheckpoint;
    engine::Signal<> checkpointLoaded;
    engine::ScopedConnection levelSwitched;
};

}  // namespace Lumiro::LevelManagement
