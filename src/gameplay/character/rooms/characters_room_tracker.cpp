/*
 * Follows which room the player and each bot are in and raises an event when that changes. The
 * player arrives through the character provider's signal, the bots through InitializeBotsTracking,
 * and Tick then compares their areas with their last known rooms. A room lookup runs only when the
 * known room no longer contains the area or there is none. Rooms come from the level switcher at
 * each lookup, and without one nothing is found.
 */
#include "gameplay/character/rooms/characters_room_tracker.h"

#include "engine/physics/collider.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/rooms/level_rooms.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Character {

CharactersRoomTracker::CharactersRoomTracker(CharacterProvider& characterProvider, ILevelRooms* levelSwitcher)
    : characterProvider(characterProvider), levelSwitcher(levelSwitcher) {
    created = characterProvider.OnCharacterCreated.Connect(
        characterProvider, [this](CharacterObject& c) { OnCharacterCreated(c); });
}

CharactersRoomTracker::~CharactersRoomTracker() = default;

// Ends the subscription made in the constructor, so characters created later no longer replace the
// followed one.
void CharactersRoomTracker::Dispose() {
    created.Disconnect();
}

const Room::RoomsProvider* CharactersRoomTracker::GetRoomsProvider() const {
    return levelSwitcher ? levelSwitcher->CurrentRoomsProvider() : nullptr;
}

bool CharactersRoomTracker::CharacterInStartRoom() const {
    Room::RoomInfo* room = CurrentPlayerRoom();
    // A player without a room gives false, even when the level has no start room either.
    return room && levelSwitcher && room == levelSwitcher->StartRoom();
}

const engine::Collider* CharactersRoomTracker::PlayerCollider() const {
    CharacterObject* player = playerCharacter.Get();
    CharacterMovement* movement = player ? player->GetCharacterMovement() : nullptr;
    return movement ? movement->CharacterCollider2D() : nullptr;
}

Room::RoomInfo* CharactersRoomTracker::FindRoom(const Objects::QuadrangleArea2D& area) const {
    const Room::RoomsProvider* rooms = GetRoomsProvider();
    Room::RoomInfo* found = nullptr;
    if (rooms && rooms->TryGetRoomByArea(area, found)) return found;
    return nullptr;
}

bool CharactersRoomTracker::PlayerArea(Objects::QuadrangleArea2D& area) const {
    CharacterObject* player = playerCharacter.Get();
    Objects::QuadrangleArea2DProvider* provider = player ? player->AreaProvider() : nullptr;
    if (!provider) return false;
    area = provider->GetTransformedArea();
    return true;
}

void CharactersRoomTracker::OnCharacterCreated(CharacterObject& character) {
    // Stored first, because the lookup below reads the area through playerCharacter.
    playerCharacter = character;
    GetCurrentPlayerRoom();
}

void CharactersRoomTracker::GetCurrentPlayerRoom() {
    // The old room is overwritten only by a real one, so a gap between rooms is not a change: A,
    // none, A raises nothing the second time, while A, none, B raises for B.
    if (currentPlayerRoom) oldCurrentPlayerRoom = currentPlayerRoom;
    Objects::QuadrangleArea2D area;
    currentPlayerRoom = PlayerArea(area) ? FindRoom(area) : nullptr;
    Room::RoomInfo* room = currentPlayerRoom.Get();
    if (room && room != oldCurrentPlayerRoom.Get()) onCharacterChangeRoom.Raise(room);
}

void CharactersRoomTracker::Tick() {
    if (playerCharacter) {
        // While the player is in no room, the lookup is repeated on every tick until one is found.
        if (!currentPlayerRoom) GetCurrentPlayerRoom();
        Objects::QuadrangleArea2D area;
        if (Room::RoomInfo* room = currentPlayerRoom.Get();
            room && PlayerArea(area) && !room->Area().IsContainsArea(area))
            GetCurrentPlayerRoom();
    }
    for (TrackedBot& tracked : bots) {
        if (!tracked.bot || !tracked.life.Alive() || !tracked.area) continue;
        Objects::QuadrangleArea2D area = tracked.area();
        Room::RoomInfo* last = BotRoom(*tracked.bot);
        // A bot still inside its last room costs no lookup. If it has left and no room matches,
        // the old entry stays, so BotRoom keeps answering with the last room found.
        if (last && last->Area().IsContainsArea(area)) continue;
        if (Room::RoomInfo* room = FindRoom(area)) {
            botsRoom[tracked.bot] = room;
            OnBotChangeRoom.Raise(*tracked.bot, *room);
        }
    }
}

void CharactersRoomTracker::InitializeBotsTracking(std::vector<TrackedBot> newBots) {
    bots = std::move(newBots);
    botsRoom.clear();
    for (TrackedBot& tracked : bots) {
        if (!tracked.bot || !tracked.area) continue;
        // Starting rooms are recorded without raising OnBotChangeRoom. A bot that matches no room
        // gets no entry, and its first room found in Tick does raise the event.
        if (Room::RoomInfo* room = FindRoom(tracked.area())) botsRoom[tracked.bot] = room;
    }
}

Room::RoomInfo* CharactersRoomTracker::BotRoom(const Bots::BotInfo& bot) const {
    auto it = botsRoom.find(&bot);
    return it == botsRoom.end() ? nullptr : it->second.Get();
}

}  // namespace Lumiro::Character
