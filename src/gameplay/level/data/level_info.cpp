/*
 * Holds the places in a built level that the scene looks up. The setters store them as handles and
 * the getters resolve these at each call, so a checkpoint or zone whose handle no longer resolves
 * drops out of the returned list. OnCreate searches the object tree for those lists that are still
 * empty. The room providers are built on demand, the neighbour graph on top of the rooms.
 */
#include "gameplay/level/data/level_info.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::LevelManagement {

LevelInfo::LevelInfo(std::shared_ptr<const LevelTemplate> levelTemplate)
    : levelTemplate(std::move(levelTemplate)) {}

// Defined here because the header only forward-declares the room providers, and unique_ptr needs
// their full types to delete them. Members go in reverse order, so the neighbour graph ends before
// the rooms it was built from.
LevelInfo::~LevelInfo() = default;

void LevelInfo::SetStartCheckpoint(Checkpoint* checkpoint) {
    startCheckpoint = checkpoint;
}

void LevelInfo::FindStartCheckpoint() {
    engine::Object* tagged = nullptr;
    GetObject().ForEachInTree([&](engine::Object& o) {
        // The walk is not stopped at a match, so the test of tagged keeps the first one; the
        // level's own object does not count even if it carries the tag.
        if (!tagged && &o != &GetObject() && o.CompareTag("StartCheckpoint")) tagged = &o;
    });
    if (!tagged) {
        engine::Log::Warning("StartCheckpoint not found in children! File name {}.", GetObject().Name());
        return;
    }
    startCheckpoint = tagged->Get<Checkpoint>();
}

void LevelInfo::SetStartRoom(Room::RoomInfo* room) {
    startRoom = room;
}
Room::RoomInfo* LevelInfo::StartRoom() const {
    return startRoom.Get();
}
Checkpoint* LevelInfo::StartCheckpoint() const {
    return startCheckpoint.Get();
}
Room::RoomInfo* LevelInfo::Get(const engine::Handle<Room::RoomInfo>& room) {
    return room.Get();
}

void LevelInfo::SetCheckpoints(std::vector<Checkpoint*> list) {
    checkpoints.assign(list.begin(), list.end());
}

// Each call makes a new ranking, so zones that are to share one must be passed together.
void LevelInfo::SetFinishZones(std::vector<FinishZone*> list) {
    finishZone.assign(list.begin(), list.end());
    // One ranking for the whole level: whoever crossed one line has finished.
    auto ranking = std::make_shared<FinishRanking>();
    for (FinishZone* zone : list) zone->ShareRanking(ranking);
}

std::vector<Checkpoint*> LevelInfo::Checkpoints() const {
    std::vector<Checkpoint*> list;
    for (const auto& c : checkpoints)
        if (c) list.push_back(c.Get());
    return list;
}

std::vector<FinishZone*> LevelInfo::GetFinishZones() const {
    std::vector<FinishZone*> list;
    for (const auto& z : finishZone)
        if (z) list.push_back(z.Get());
    return list;
}

void LevelInfo::OnCreate() {
    // Going through the setter also gives the zones found here their common ranking.
    if (finishZone.empty()) SetFinishZones(GetObject().GetAllInChildren<FinishZone>(true));
    if (checkpoints.empty()) SetCheckpoints(GetObject().GetAllInChildren<Checkpoint>(true));
    if (!startCheckpoint)
        engine::Log::Error("StartCheckpoint is null in LevelInfo. Problem in - {}", GetObject().Name());
}

Room::RoomsProvider& LevelInfo::RoomsProvider() {
    if (!roomsProvider) roomsProvider = std::make_unique<Room::RoomsProvider>(GetObject());
    return *roomsProvider;
}

Room::RoomsNeighborsProvider& LevelInfo::RoomsNeighborsProvider() {
    // The distance is handed over only when the graph is made, so it must be set before the first
    // call.
    if (!roomsNeighborsProvider)
        roomsNeighborsProvider =
            std::make_unique<Room::RoomsNeighborsProvider>(RoomsProvider(), maxNeighboringDistance);
    return *roomsNeighborsProvider;
}

}  // namespace Lumiro::LevelManagement
