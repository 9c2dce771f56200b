#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "engine/inject/disposable.h"
#include "engine/inject/tickable.h"
#include "engine/scene/handle.h"
#include "gameplay/character/rooms/level_rooms.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Bots {
class BotInfo;
}
namespace Lumiro::Room {
class RoomsProvider;
}

namespace Lumiro::Character {

class CharacterObject;
class CharacterProvider;

/// Which room holds the player's cat and which holds each rival, checked once a frame, with an event
/// whenever that changes. A body counts as inside a room only when its whole area lies inside the
/// room's; while it straddles a passage it is in no room and its last room is kept, so coming back to
/// the same room raises nothing. Made by the level scene's container, ticked by it, disposed with it.
class CharactersRoomTracker final : public engine::ITickable,
                                    public engine::IDisposable,
                                    public Room::IPlayerRoomEvents,
                                    public Room::IPlayerBody {
public:
    /// One rival to follow: its info, its lifetime, and its body's world area.
    struct TrackedBot {
        Bots::BotInfo* bot = nullptr;
        engine::LifeWatch life;
        std::function<Objects::QuadrangleArea2D()> area;
    };

    using Dependencies = engine::Needs<CharacterProvider&, ILevelRooms*>;
    CharactersRoomTracker(CharacterProvider& characterProvider, ILevelRooms* levelSwitcher);
    ~CharactersRoomTracker() override;

    /// The room that holds the player, or nullptr while it straddles a passage or before it exists.
    [[nodiscard]] Room::RoomInfo* CurrentPlayerRoom() const override { return currentPlayerRoom.Get(); }
    /// The player is in the level's start room.
    [[nodiscard]] bool CharacterInStartRoom() const;
    /// The current level's rooms.
    [[nodiscard]] const Room::RoomsProvider* GetRoomsProvider() const;

    /// Follows these rivals from now on; each one already inside a room has it recorded, without an event.
    void InitializeBotsTracking(std::vector<TrackedBot> bots);
    /// The last room recorded for the rival, or nullptr.
    [[nodiscard]] Room::RoomInfo* BotRoom(const Bots::BotInfo& bot) const;

    void Tick() override;
    void Dispose() override;

    /// The player entered another room (never raised with nullptr).
    [[nodiscard]] engine::Signal<Room::RoomInfo*>& OnCharacterChangeRoom() override {
        return onCharacterChangeRoom;
    }
    /// A rival entered another room.
    engine::Signal<Bots::BotInfo&, Room::RoomInfo&> OnBotChangeRoom;

    [[nodiscard]] const engine::Collider* PlayerCollider() const override;

private:
    void OnCharacterCreated(CharacterObject& character);
    void GetCurrentPlayerRoom();
    [[nodiscard]] bool PlayerArea(Objects::QuadrangleArea2D& area) const;
    [[nodiscard]] Room::RoomInfo* FindRoom(const Objects::QuadrangleArea2D& area) const;

    CharacterProvider& characterProvider;
    ILevelRooms* levelSwitcher;
    engine::Handle<CharacterObject> playerCharacter;
    engine::Handle<Room::RoomInfo> currentPlayerRoom;
    engine::Handle<Room::RoomInfo> oldCurrentPlayerRoom;
    std::vector<TrackedBot> bots;
    std::unordered_map<const Bots::BotInfo*, engine::Handle<Room::RoomInfo>> botsRoom;
    engine::Signal<Room::RoomInfo*> onCharacterChangeRoom;
    engine::ScopedConnection created;
};

}  // namespace Lumiro::Character
