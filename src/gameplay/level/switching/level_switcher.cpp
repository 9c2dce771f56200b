/*
 * Replaces the level under the scene's container, then prepares it, spawns the player and
 * announces the switch. SwitchTo does this in a fixed order, because each step relies on the one
 * before it. The queries at the end read the instance through a handle and give null or empty
 * results until SwitchTo has stored one. SwitchToNext builds nothing itself: it stores the next
 * index and reloads the scene.
 */
#include "gameplay/level/switching/level_switcher.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/level/switching/level_switch_behaviour.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::LevelManagement {

LevelSwitcher::LevelSwitcher(Settings settings, ILevelSwitchBehaviour& levelSwitchedBehaviour,
                             GlobalLevelsData& globalLevelsData, engine::Container& container)
    : settings(settings),
      levelSwitchedBehaviour(levelSwitchedBehaviour),
      globalLevelsData(globalLevelsData),
      container(container),
      currentLevelTemplate(globalLevelsData.GetLevelsPack()
                               .GetLevelById(globalLevelsData.CurrentLevelIndex())
                               .LevelInfoPointer()) {}

void LevelSwitcher::SwitchTo(int levelId) {
    if (settings.LevelContainer) {
        for (size_t i = 0; i < settings.LevelContainer->ChildCount(); ++i)
            settings.LevelContainer->Child(i).Destroy();
    }
    LevelInfo* previous = currentLevelInstance.Get();

    auto& pack = globalLevelsData.GetLevelsPack();
    // Until the guide level is complete, `levelId` has no say in the template: SwitchTo(3) then
    // builds the guide level, yet still raises LevelSwitched with 3.
    currentLevelTemplate = Corvel::PlayerPrefsStorage::IsGuideLevelComplete()
                               ? pack.GetLevelById(levelId).LevelInfoPointer()
                               : pack.GuideLevel().LevelInfoPointer();

    engine::Placement placement;
    placement.parent = settings.LevelContainer;
    engine::Object& instance = container.Instantiate(currentLevelTemplate->TemplateName(), placement);
    LevelInfo* info = instance.Get<LevelInfo>();
    // The instance is destroyed before the throw so that no unusable level stays in the scene, and
    // currentLevelInstance is assigned only past this check.
    if (!info) {
        instance.Destroy();
        throw std::logic_error("the level template " + currentLevelTemplate->TemplateName() +
                               " has no LevelInfo on its root");
    }
    currentLevelInstance = info;

    // Runs before the spawn, so the rooms are prepared by the time the player appears in them.
    levelSwitchedBehaviour.OnLevelSwitched(previous, *info);

    if (!characterSpawner) {
        engine::Log::Error("LevelSwitcher: no character spawner was handed over; the level has no player");
    } else if (Checkpoint* start = info->StartCheckpoint()) {
        characterSpawner->SpawnCharacter(start->GetObject().Position());
    } else {
        // Without a start checkpoint the player appears at the position of the level's root
        // object.
        characterSpawner->SpawnCharacter(instance.Position());
    }

    // Raised last: CheckpointLoader answers by moving the character to the start checkpoint, so
    // the level and the character must already exist.
    LevelSwitched.Raise(*info, levelId);
}

void LevelSwitcher::SwitchToNext() {
    int next = globalLevelsData.CurrentLevelIndex() + 1;
    // With 5 levels the last index is 4; from there `next` is 5, and the method returns with the
    // stored index unchanged.
    if (next > globalLevelsData.GetLevelsPack().Count() - 1) return;
    // Must be stored before the reload, since a new switcher picks its template from this index in
    // its constructor.
    globalLevelsData.SetCurrentLevelIndex(next);
    engine::World* world = container.GetWorld();
    if (world) world->LoadScene(world->ActiveScene().Name());
}

std::optional<engine::Vec2> LevelSwitcher::StartCheckpointPosition() const {
    LevelInfo* info = currentLevelInstance.Get();
    if (!info || !info->StartCheckpoint()) return std::nullopt;
    return info->StartCheckpoint()->GetObject().Position2();
}

}  // namespace Lumiro::LevelManagement

namespace Lumiro::LevelManagement {

const Room::RoomsProvider* LevelSwitcher::CurrentRoomsProvider() const {
    LevelInfo* info = currentLevelInstance.Get();
    return info ? &info->RoomsProvider() : nullptr;
}

const Room::RoomInfo* LevelSwitcher::StartRoom() const {
    LevelInfo* info = currentLevelInstance.Get();
    return info ? info->StartRoom() : nullptr;
}

std::string LevelSwitcher::CurrentLevelInstanceName() const {
    LevelInfo* info = currentLevelInstance.Get();
    return info ? info->GetObject().Name() : std::string();
}

}  // namespace Lumiro::LevelManagement
