#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/template/rewards/rewarded_level.h"
#include "gameplay/level/data/level_template.h"

namespace Lumiro::Room {
class RoomInfo;
class RoomsProvider;
class RoomsNeighborsProvider;
}  // namespace Lumiro::Room

class FinishZone;

namespace Lumiro::LevelManagement {

class Checkpoint;

/// The root of a built level: what the level scene reads of it. The catalogue's data (id, rewards,
/// difficulty, recordings, theme) comes with its LevelTemplate; the map's (start, checkpoints, finish
/// zones, start room, teaching rooms) is set when the level is built from its map. Lives as long as the
/// level's objects; the room providers are made on first use and end with it.
class LevelInfo final : public engine::Component, public Corvel::IRewardedLevel {
public:
    /// The guided level's seven teaching rooms, in this order.
    struct TeachingRooms {
        engine::Handle<Room::RoomInfo> jumpUnlockRoom, graffitiUnlockRoom, pushBoxRoom, dangerObstacleRoom,
            breakingPlatformRoom, fallingObstacleRoom, explosiveBoxRoom;
    };

    explicit LevelInfo(std::shared_ptr<const LevelTemplate> levelTemplate);
    ~LevelInfo() override;

    // --- set up by the level's builder ----------------------------------------------------------------
    void SetStartCheckpoint(Checkpoint* checkpoint) { startCheckpoint = checkpoint; }
    void SetStartRoom(Room::RoomInfo* room) { startRoom = room; }
    void SetCheckpoints(std::vector<Checkpoint*> list);
    void SetFinishZones(std::vector<FinishZone*> list);
    void SetTeachingRooms(const TeachingRooms& rooms) { teachingRooms = rooms; }

    // --- read -----------------------------------------------------------------------------------------
    [[nodiscard]] const LevelTemplate& Template() const { return *levelTemplate; }
    [[nodiscard]] const std::string& LevelId() const { return levelTemplate->levelId; }
    [[nodiscard]] std::vector<Checkpoint*> Checkpoints() const;
    [[nodiscard]] Room::RoomInfo* StartRoom() const { return startRoom.Get(); }
    [[nodiscard]] std::vector<FinishZone*> GetFinishZones() const;
    [[nodiscard]] Checkpoint* StartCheckpoint() const { return startCheckpoint.Get(); }
    [[nodiscard]] LevelManagement::FinishRewards FinishRewards() const { return levelTemplate->finishRewards; }
    [[nodiscard]] const std::vector<std::string>& BotGhostsPatterns() const { return levelTemplate->botGhostsPatterns; }
    [[nodiscard]] LevelDifficulty Difficulty() const { return levelTemplate->levelDifficulty; }
    [[nodiscard]] const TeachingRooms& GetTeachingRooms() const { return teachingRooms; }
    [[nodiscard]] Room::RoomInfo* JumpUnlockRoom() const { return teachingRooms.jumpUnlockRoom.Get(); }
    [[nodiscard]] Room::RoomInfo* GraffitiUnlockRoom() const { return teachingRooms.graffitiUnlockRoom.Get(); }
    [[nodiscard]] Room::RoomInfo* PushBoxRoom() const { return teachingRooms.pushBoxRoom.Get(); }
    [[nodiscard]] Room::RoomInfo* DangerObstacleRoom() const { return teachingRooms.dangerObstacleRoom.Get(); }
    [[nodiscard]] Room::RoomInfo* BreakingPlatformRoom() const { return teachingRooms.breakingPlatformRoom.Get(); }
    [[nodiscard]] Room::RoomInfo* FallingObstacleRoom() const { return teachingRooms.fallingObstacleRoom.Get(); }
    [[nodiscard]] Room::RoomInfo* ExplosiveBoxRoom() const { return teachingRooms.explosiveBoxRoom.Get(); }

    // Corvel::IRewardedLevel
    [[nodiscard]] LevelManagement::FinishRewards GetFinishRewards() const override { return FinishRewards(); }
    [[nodiscard]] bool IsGuideLevel() const override { return levelTemplate->isGuideLevel; }

    /// Every room of the level, made on first use over the level's own object.
    [[nodiscard]] Room::RoomsProvider& RoomsProvider();
    /// The room graph over RoomsProvider with the level's neighbouring distance, made on first use.
    [[nodiscard]] Room::RoomsNeighborsProvider& RoomsNeighborsProvider();

    [[nodiscard]] std::string GetLevelLocation() const { return levelTemplate->GetLevelLocation(); }
    [[nodiscard]] std::string GetLocationPreview() const { return levelTemplate->GetLocationPreview(); }

protected:
    /// Collects the finish zones and checkpoints of the level's objects when none were set, and names
    /// a level without a start checkpoint.
    void OnCreate() override;

private:
    std::shared_ptr<const LevelTemplate> levelTemplate;
    engine::Handle<Checkpoint> startCheckpoint;
    engine::Handle<Room::RoomInfo> startRoom;
    std::vector<engine::Handle<Checkpoint>> checkpoints;
    std::vector<engine::Handle<FinishZone>> finishZone;
    TeachingRooms teachingRooms;
    std::unique_ptr<Room::RoomsProvider> roomsProvider;
    std::unique_ptr<Room::RoomsNeighborsProvider> roomsNeighborsProvider;
};

}  // namespace Lumiro::LevelManagement
