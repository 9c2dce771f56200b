#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/speed/race_progress.h"

namespace Lumiro {
namespace Character {
class CharactersRoomTracker;
}
namespace Room {
class IPlayerRoomEvents;
class RoomInfo;
}  // namespace Room
namespace LevelManagement {
class LevelInfo;
class LevelSwitcher;
}  // namespace LevelManagement
}  // namespace Lumiro

namespace Lumiro::Progress {

/// How far the player and each rival have come, in percent, along the shortest path of the level's
/// room graph from the start room to the nearest dead end (the finish room). Edges are the straight
/// distances between room centres. Progress moves in steps, when a participant changes room. Reads the
/// level at its creation (it must be built by then) and learns the player's room from the tracker
/// then, so the first room counts whichever was made first.
class LevelProgressTracker final : public engine::Component,
                                   public engine::Injectable,
                                   public Bots::IRaceProgress {
public:
    void Inject(engine::Resolver& resolver) override;
    /// The player's room changes, the rivals' (the room tracker's), and the level to follow.
    void Construct(Room::IPlayerRoomEvents* playerRooms, Character::CharactersRoomTracker* rivalRooms,
                   LevelManagement::LevelSwitcher* switcher);

    /// Shortest-path distance from `start` to `target` over `nodes` (+infinity when unreachable).
    [[nodiscard]] static float ComputeDijkstraDistance(const Room::RoomInfo* start,
                                                       const Room::RoomInfo* target,
                                                       const std::vector<Room::RoomInfo*>& nodes);

    [[nodiscard]] float PlayerProgressPercentage() const { return playerProgressPercentage; }
    /// Every rival whose progress is known, with it, in the order they were first seen.
    [[nodiscard]] std::vector<std::pair<engine::Handle<Bots::BotInfo>, float>> BotsProgress() const override;
    [[nodiscard]] Room::RoomInfo* FinishRoom() const { return finishRoom.Get(); }
    [[nodiscard]] float TotalDistance() const { return totalDistance; }
    /// Follows `level` (the switcher's level does this): finds its finish room and total distance, and
    /// the player's progress when the tracker already knows the player's room.
    void SetLevel(LevelManagement::LevelInfo* level);
    /// Progress of a room, 0 to 100 (100 when unreachable or when the graph has no finish).
    [[nodiscard]] float ProgressOf(const Room::RoomInfo* room) const;

    [[nodiscard]] engine::Signal<float>& OnPlayerProgressChanged() override {
        return onPlayerProgressChanged;
    }
    [[nodiscard]] engine::Signal<Bots::BotInfo&, float>& OnBotProgressChanged() override {
        return onBotProgressChanged;
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPlayerRoomChanged(Room::RoomInfo* room);
    void OnBotRoomChanged(Bots::BotInfo& bot, Room::RoomInfo* room);
    [[nodiscard]] std::vector<Room::RoomInfo*> Nodes() const;

    Room::IPlayerRoomEvents* roomTracker = nullptr;
    Character::CharactersRoomTracker* rivalRoomTracker = nullptr;
    LevelManagement::LevelSwitcher* levelSwitcher = nullptr;
    engine::Handle<LevelManagement::LevelInfo> levelInfo;
    engine::Handle<Room::RoomInfo> finishRoom;
    float totalDistance = 0.f;
    float playerProgressPercentage = 0.f;
    std::vector<std::pair<engine::Handle<Bots::BotInfo>, float>> botsProgress;
    engine::Signal<float> onPlayerProgressChanged;
    engine::Signal<Bots::BotInfo&, float> onBotProgressChanged;
    engine::ScopedConnection playerRoomChanged, botRoomChanged, levelSwitched;
};

}  // namespace Lumiro::Progress
