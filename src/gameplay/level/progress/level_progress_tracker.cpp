/*
 * Turns room changes into progress percentages by measuring shortest paths through the level's
 * room graph. Inject fetches the sources, OnCreate connects to those that exist, and SetLevel then
 * fixes the finish room and the total distance that later percentages are divided by. From there
 * each room change runs through ProgressOf, which searches the graph again, and the result is
 * stored and raised as a signal. SetLevel must therefore have run before room changes give
 * meaningful values.
 */
#include "gameplay/level/progress/level_progress_tracker.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "gameplay/character/rooms/characters_room_tracker.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Progress {

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
}

void LevelProgressTracker::Inject(engine::Resolver& resolver) {
    // Each source may be null here, so OnCreate tests each pointer before connecting to it.
    Construct(resolver.TryGet<Room::IPlayerRoomEvents>(), resolver.TryGet<Character::CharactersRoomTracker>(),
              resolver.TryGet<LevelManagement::LevelSwitcher>());
}

void LevelProgressTracker::Construct(Room::IPlayerRoomEvents* playerRooms,
                                     Character::CharactersRoomTracker* rivalRooms,
                                     LevelManagement::LevelSwitcher* switcher) {
    roomTracker = playerRooms;
    rivalRoomTracker = rivalRooms;
    levelSwitcher = switcher;
}

void LevelProgressTracker::OnCreate() {
    if (roomTracker)
        playerRoomChanged = roomTracker->OnCharacterChangeRoom().Connect(
            *this, [this](Room::RoomInfo* room) { OnPlayerRoomChanged(room); });
    if (rivalRoomTracker)
        botRoomChanged = rivalRoomTracker->OnBotChangeRoom.Connect(
            *this, [this](Bots::BotInfo& bot, Room::RoomInfo& room) { OnBotRoomChanged(bot, &room); });
    if (levelSwitcher) {
        levelSwitched = levelSwitcher->LevelSwitched.Connect(
            *this, [this](LevelManagement::LevelInfo& level, int) { SetLevel(&level); });
        // The signal only reports later switches, so the level that is already current is taken
        // over by hand.
        SetLevel(levelSwitcher->CurrentLevelInstance());
    }
}

void LevelProgressTracker::OnDestroy() {
    playerRoomChanged.Disconnect();
    botRoomChanged.Disconnect();
    levelSwitched.Disconnect();
}

// Builds the list afresh on each call and leaves out empty handles, so callers may dereference
// each entry. Without a level the list is empty.
std::vector<Room::RoomInfo*> LevelProgressTracker::Nodes() const {
    std::vector<Room::RoomInfo*> nodes;
    if (LevelManagement::LevelInfo* level = levelInfo.Get())
        for (const auto& room : level->RoomsProvider().Rooms())
            if (room) nodes.push_back(room.Get());
    return nodes;
}

void LevelProgressTracker::SetLevel(LevelManagement::LevelInfo* level) {
    levelInfo = level;
    // Cleared before the null check, so that passing no level also drops the old finish and
    // distance.
    finishRoom.Reset();
    totalDistance = 0.f;
    if (!level) return;
    auto nodes = Nodes();
    float best = Infinity;
    for (Room::RoomInfo* room : nodes) {
        // A room without exits is a candidate for the finish, and the nearest one wins: dead ends
        // at 30 and 20 give a total of 20. On a tie the earlier room stays, and an unreachable one
        // is never chosen because infinity is not less than infinity.
        if (!room->NextRooms().empty()) continue;
        float distance = ComputeDijkstraDistance(level->StartRoom(), room, nodes);
        if (distance < best) {
            best = distance;
            finishRoom = room;
        }
    }
    if (!finishRoom) {
        engine::Log::Error("Finish room not found in level graph!");
    } else {
        totalDistance = best;
    }
    // The stored percentage still refers to the previous level, so it is worked out again and
    // raised at once.
    if (roomTracker && roomTracker->CurrentPlayerRoom())
        OnPlayerRoomChanged(roomTracker->CurrentPlayerRoom());
}

float LevelProgressTracker::ComputeDijkstraDistance(const Room::RoomInfo* start, const Room::RoomInfo* target,
                                                    const std::vector<Room::RoomInfo*>& nodes) {
    std::vector<float> distance(nodes.size(), Infinity);
    std::vector<bool> settled(nodes.size(), false);
    auto indexOf = [&](const Room::RoomInfo* room) -> std::ptrdiff_t {
        auto it = std::find(nodes.begin(), nodes.end(), room);
        return it == nodes.end() ? -1 : it - nodes.begin();
    };
    // A start that is not in the list leaves every distance infinite; the loop then stops on its
    // first pass and the result is infinity.
    if (auto s = indexOf(start); s >= 0) distance[static_cast<size_t>(s)] = 0.f;
    for (size_t settledCount = 0; settledCount < nodes.size(); ++settledCount) {
        std::ptrdiff_t picked = -1;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (!settled[i] && distance[i] < Infinity &&
                (picked < 0 || distance[i] < distance[static_cast<size_t>(picked)]))
                picked = static_cast<std::ptrdiff_t>(i);
        // What is left unsettled cannot be reached from the start.
        if (picked < 0) break;
        auto p = static_cast<size_t>(picked);
        settled[p] = true;
        // Edge lengths are never negative, so a settled distance is final and the search can end
        // early.
        if (nodes[p] == target) break;
        for (const auto& next : nodes[p]->NextRooms()) {
            auto n = indexOf(next.Get());
            // Must come before next->Center(): a neighbour outside the list, or a null one when
            // the list comes from Nodes(), is skipped here.
            if (n < 0) continue;
            // With centres at (0,0), (3,4) and (3,10) in a chain, the second room gets 5 and the
            // third 5 + 6 = 11.
            float candidate = distance[p] + glm::distance(nodes[p]->Center(), next->Center());
            if (distance[static_cast<size_t>(n)] > candidate) distance[static_cast<size_t>(n)] = candidate;
        }
    }
    auto t = indexOf(target);
    if (t < 0) return Infinity;
    return distance[static_cast<size_t>(t)];
}

float LevelProgressTracker::ProgressOf(const Room::RoomInfo* room) const {
    LevelManagement::LevelInfo* level = levelInfo.Get();
    if (!level || !room) return 0.f;
    // Zero means that no finish was found or that the start room is itself the finish; this also
    // keeps the division below valid.
    if (totalDistance <= 0.f) return 100.f;
    float d = ComputeDijkstraDistance(level->StartRoom(), room, Nodes());
    if (d == Infinity) return 100.f;
    // With a total of 20, a room at distance 5 gives 25, while one at 30, on a longer branch, is
    // clamped to 100.
    return std::min(std::max(d / totalDistance, 0.f), 1.f) * 100.f;
}

// A null room counts as 0 percent and is still raised.
void LevelProgressTracker::OnPlayerRoomChanged(Room::RoomInfo* room) {
    playerProgressPercentage = ProgressOf(room);
    onPlayerProgressChanged.Raise(playerProgressPercentage);
}

void LevelProgressTracker::OnBotRoomChanged(Bots::BotInfo& bot, Room::RoomInfo* room) {
    if (!levelInfo || !room) return;
    float progress = ProgressOf(room);
    // A rival is recognised by its object, so a repeated room change updates its entry and keeps
    // its place in the order.
    auto known = std::find_if(botsProgress.begin(), botsProgress.end(),
                              [&](const auto& e) { return e.first == &bot; });
    if (known == botsProgress.end()) {
        botsProgress.emplace_back(&bot, progress);
    } else {
        known->second = progress;
    }
    onBotProgressChanged.Raise(bot, progress);
}

std::vector<std::pair<engine::Handle<Bots::BotInfo>, float>> LevelProgressTracker::BotsProgress() const {
    std::vector<std::pair<engine::Handle<Bots::BotInfo>, float>> live;
    // Rivals whose handle has become empty are left out of the copy; the stored list is not
    // changed.
    for (const auto& entry : botsProgress)
        if (entry.first) live.push_back(entry);
    return live;
}

}  // namespace Lumiro::Progress
