#pragma once

#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "engine/scene/handle.h"
#include "gameplay/character/movement/start_point_provider.h"
#include "gameplay/character/rooms/level_rooms.h"
#include "gameplay/level/data/level_template.h"
#include "gameplay/rivals/recording/character_recorder.h"

namespace engine {
class Object;
}

namespace Lumiro::Multiplayer {
class CharacterSpawner;
}

namespace Lumiro::LevelManagement {

class GlobalLevelsData;
class ILevelSwitchBehaviour;
class LevelInfo;

/// Builds the level that the level scene plays: an instance of the current level's template (the
/// guided level while it has not been finished) under the scene's level container, prepared by the
/// switch behaviour, with the player spawned at its start checkpoint; then announces the switch. One
/// per level scene (the scene's container makes it). The next level is played by loading the scene
/// again.
class LevelSwitcher final : public Character::IStartPointProvider,
                            public Character::ILevelRooms,
                            public Lumiro::IRecordingLevel {
public:
    struct Settings {
        /// The scene object that level instances are created under; a scene root when null.
        engine::Object* LevelContainer = nullptr;
    };

    using Dependencies =
        engine::Needs<Settings, ILevelSwitchBehaviour&, GlobalLevelsData&, engine::Container&>;
    LevelSwitcher(Settings settings, ILevelSwitchBehaviour& levelSwitchedBehaviour,
                  GlobalLevelsData& globalLevelsData, engine::Container& container);

    /// The level instance after SwitchTo; nullptr before (CurrentLevelTemplate says which one it will be).
    [[nodiscard]] LevelInfo* CurrentLevelInstance() const { return currentLevelInstance.Get(); }
    /// The catalogue entry of the current level: after construction the pack's entry at the current
    /// index, after SwitchTo the one built.
    [[nodiscard]] const LevelTemplate& CurrentLevelTemplate() const { return *currentLevelTemplate; }

    void SetCharacterSpawner(Multiplayer::CharacterSpawner* spawner) { characterSpawner = spawner; }

    /// Builds the level of index `levelId` (the guided level while it is not finished, whatever the
    /// index), spawns the player at its start checkpoint and raises LevelSwitched with the index asked.
    /// std::out_of_range for an index outside the pack (when the index is used).
    void SwitchTo(int levelId);
    /// Makes the next level current and reloads the active scene; nothing on the last level.
    void SwitchToNext();

    /// The start checkpoint's world position of the current instance.
    [[nodiscard]] std::optional<engine::Vec2> StartCheckpointPosition() const override;

    /// The rooms of the current instance and its start room, for the room tracker (nullptr before SwitchTo).
    [[nodiscard]] const Room::RoomsProvider* CurrentRoomsProvider() const override;
    [[nodiscard]] const Room::RoomInfo* StartRoom() const override;
    /// The instance's object name, which names new recordings.
    [[nodiscard]] std::string CurrentLevelInstanceName() const override;

    /// (new level, the index asked for).
    engine::Signal<LevelInfo&, int> LevelSwitched;

private:
    Settings settings;
    ILevelSwitchBehaviour& levelSwitchedBehaviour;
    GlobalLevelsData& globalLevelsData;
    engine::Container& container;
    std::shared_ptr<const LevelTemplate> currentLevelTemplate;
    engine::Handle<LevelInfo> currentLevelInstance;
    Multiplayer::CharacterSpawner* characterSpawner = nullptr;
};

}  // namespace Lumiro::LevelManagement
