/*
 * Keeps a start and a current checkpoint for the level being played and moves the player's
 * character to one of them. A level switch, received through the connection made in the
 * constructor, points both at the new level's start, while SetCurrentCheckpoint later moves only
 * the current one. Both public loads end in LoadFrom, which places the character and then raises
 * the signal.
 */
#include "gameplay/level/switching/checkpoint_loader.h"

#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/level/switching/level_switcher.h"

namespace Lumiro::LevelManagement {

CheckpointLoader::CheckpointLoader(LevelSwitcher& levelSwitcher,
                                   Character::CharacterProvider* characterProvider)
    : characterProvider(characterProvider) {
    levelSwitched = levelSwitcher.LevelSwitched.Connect(
        [this](LevelInfo& info, int index) { OnLevelSwitched(info, index); });
}

CheckpointLoader::~CheckpointLoader() = default;

Checkpoint* CheckpointLoader::CurrentCheckpoint() const {
    return currentCheckpoint.Get();
}
Checkpoint* CheckpointLoader::StartCheckpoint() const {
    return startCheckpoint.Get();
}
// Changes only the handle; the character stays where it is until LoadFromCheckpoint is called.
void CheckpointLoader::ResetCurrentCheckpointToStart() {
    currentCheckpoint = startCheckpoint;
}
void CheckpointLoader::SetCurrentCheckpoint(Checkpoint* checkpoint) {
    currentCheckpoint = checkpoint;
}

void CheckpointLoader::OnLevelSwitched(LevelInfo& info, int /*index*/) {
    // Both handles are set before the load, so a CheckpointLoaded listener that asks for either
    // checkpoint gets the new level's one.
    startCheckpoint = info.StartCheckpoint();
    currentCheckpoint = startCheckpoint;
    LoadFromStart();
}

void CheckpointLoader::LoadFromStart() {
    LoadFrom(startCheckpoint.Get());
}

void CheckpointLoader::LoadFromCheckpoint() {
    LoadFrom(currentCheckpoint.Get());
}

void CheckpointLoader::LoadFrom(Checkpoint* checkpoint) {
    Character::CharacterObject* character = characterProvider ? characterProvider->Character() : nullptr;
    // A missing provider, character, checkpoint or movement skips only the placing.
    if (character && checkpoint)
        if (auto* movement = character->GetCharacterMovement())
            movement->SpawnAndResetAtPosition(checkpoint->GetObject().Position2());
    checkpointLoaded.Raise();
}

void CheckpointLoader::Dispose() {
    levelSwitched.Disconnect();
}

}  // namespace Lumiro::LevelManagement
