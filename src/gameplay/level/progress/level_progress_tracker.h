#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro {
class IRaceRival;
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

class IRivalRoomEvents;

/// How far the player and each rival have come, in percent, along the shortest path of the level's
/// room graph from the start room to the nearest dead end (the finish room). Edges are the straight
/// distances between room centres. Progress moves in steps, when a participant changes room. Reads the
/// level at its creation (it must be built by then) and learns the player's room from the tracker
/// then, so the first room counts whichever was made first.
class LevelProgressTracker final : public engine::Component, public engine::Injectable {
public:
    void Inject(engine::Resolver& resolver) override;
    void Construct(Room::IPlayerRoomEvents* playerRooms, IRivalRoomEvents* rivalRooms,
                   LevelManagement::LevelSwitcher* switcher);

    /// Shortest-path distance from `start` to `target` over `nodes` (+infinity when unreachable).
    [[nodiscard]] static float ComputeDijkstraDistance(const Room::RoomInfo* start, const Room::RoomInfo* target,
                                                       const std::vector<Room::RoomInfo*>& nodes);

    [[nodiscard]] float PlayerProgressPercentage() const { return playerProgressPercentage; }
    /// Progress by rival identity.
    [[nodiscard]] const std::unordered_map<std::uint64_t, float>& BotsProgress() const { return botsProgress; }
    [[nodiscard]] Room::RoomInfo* FinishRoom() const { return finishRoom.Get(); }
    [[nodiscard]] float TotalDistance() const { return totalDistance; }
    /// Progress of a room, 0 to 100 (100 when unreachable or when the graph has no finish).
    [[nodiscard]] float ProgressOf(const Room::RoomInfo* room) const;

    engine::Signal<float> OnPlayerProgressChanged;
    engine::Signal<const IRaceRival&, float> OnBotProgressChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void TakeLevel(LevelManagement::LevelInfo* level);
    void OnPlayerRoomChanged(Room::RoomInfo* room);
    void OnBotRoomChanged(const IRaceRival& bot, Room::RoomInfo* room);
    [[nodiscard]] std::vector<Room::RoomInfo*> Nodes() const;

    Room::IPlayerRoomEvents* roomTracker = nullptr;
    IRivalRoomEvents* rivalRoomTracker = nullptr;
    LevelManagement::LevelSwitcher* levelSwitcher = nullptr;
    engine::Handle<LevelManagement::LevelInfo> levelInfo;
    engine::Handle<Room::RoomInfo> finishRoom;
    float totalDistance = 0.f;
    float playerProgressPercentage = 0.f;
    std::unordered_map<std::uint64_t, float> botsProgress;
    engine::ScopedConnection playerRoomChanged, botRoomChanged, levelSwitched;
};

}  // namespace Lumiro::Progress
