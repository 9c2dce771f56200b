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
    void SetStartCheckpoint(Checkpoint* checkpoint);
    /// Takes the Checkpoint of the first descendant tagged "StartCheckpoint", depth first, as the start;
    /// logs a warning and keeps the start it had when there is none.
    void FindStartCheckpoint();
    void SetStartRoom(Room::RoomInfo* room);
    void SetCheckpoints(std::vector<Checkpoint*> list);
    void SetFinishZones(std::vector<FinishZone*> list);
    void SetTeachingRooms(const TeachingRooms& rooms) { teachingRooms = rooms; }
    /// Units: the largest gap between two rooms' facing sides that still makes them neighbours (the map's).
    void SetMaxNeighboringDistance(float distance) { maxNeighboringDistance = distance; }

    // --- read -----------------------------------------------------------------------------------------
    [[nodiscard]] const LevelTemplate& Template() const { return *levelTemplate; }
    [[nodiscard]] const std::string& LevelId() const { return levelTemplate->levelId; }
    [[nodiscard]] std::vector<Checkpoint*> Checkpoints() const;
    [[nodiscard]] Room::RoomInfo* StartRoom() const;
    [[nodiscard]] std::vector<FinishZone*> GetFinishZones() const;
    [[nodiscard]] Checkpoint* StartCheckpoint() const;
    [[nodiscard]] LevelManagement::FinishRewards FinishRewards() const {
        return levelTemplate->finishRewards;
    }
    [[nodiscard]] const std::vector<std::string>& BotGhostsPatterns() const {
        return levelTemplate->botGhostsPatterns;
    }
    [[nodiscard]] LevelDifficulty Difficulty() const { return levelTemplate->levelDifficulty; }
    [[nodiscard]] const TeachingRooms& GetTeachingRooms() const { return teachingRooms; }
    [[nodiscard]] Room::RoomInfo* JumpUnlockRoom() const { return Get(teachingRooms.jumpUnlockRoom); }
    [[nodiscard]] Room::RoomInfo* GraffitiUnlockRoom() const { return Get(teachingRooms.graffitiUnlockRoom); }
    [[nodiscard]] Room::RoomInfo* PushBoxRoom() const { return Get(teachingRooms.pushBoxRoom); }
    [[nodiscard]] Room::RoomInfo* DangerObstacleRoom() const { return Get(teachingRooms.dangerObstacleRoom); }
    [[nodiscard]] Room::RoomInfo* BreakingPlatformRoom() const {
        return Get(teachingRooms.breakingPlatformRoom);
    }
    [[nodiscard]] Room::RoomInfo* FallingObstacleRoom() const {
        return Get(teachingRooms.fallingObstacleRoom);
    }
    [[nodiscard]] Room::RoomInfo* ExplosiveBoxRoom() const { return Get(teachingRooms.explosiveBoxRoom); }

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
    static Room::RoomInfo* Get(const engine::Handle<Room::RoomInfo>& room);

    std::shared_ptr<const LevelTemplate> levelTemplate;
    engine::Handle<Checkpoint> startCheckpoint;
    engine::Handle<Room::RoomInfo> startRoom;
    std::vector<engine::Handle<Checkpoint>> checkpoints;
    std::vector<engine::Handle<FinishZone>> finishZone;
    TeachingRooms teachingRooms;
    float maxNeighboringDistance = 3.f;
    std::unique_ptr<Room::RoomsProvider> roomsProvider;
    std::unique_ptr<Room::RoomsNeighborsProvider> roomsNeighborsProvider;
};

}  // namespace Lumiro::LevelManagement
