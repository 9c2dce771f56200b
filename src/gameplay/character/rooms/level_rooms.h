#pragma once

namespace Lumiro::Room {
class RoomInfo;
class RoomsProvider;
}  // namespace Lumiro::Room

namespace Lumiro::Character {

/// The rooms of the level being played, as the room tracker reads them: the level's switcher provides
/// them. Both are nullptr while no level is loaded.
class ILevelRooms {
public:
    virtual ~ILevelRooms() = default;
    [[nodiscard]] virtual const Room::RoomsProvider* CurrentRoomsProvider() const = 0;
    [[nodiscard]] virtual const Room::RoomInfo* StartRoom() const = 0;
};

}  // namespace Lumiro::Character
