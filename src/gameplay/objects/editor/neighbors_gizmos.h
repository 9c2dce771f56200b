#pragma once

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "gameplay/rooms/geometry/direction.h"

namespace Lumiro::LevelManagement {
class LevelInfo;
}

namespace Lumiro::Room {

class RoomInfo;
class RoomsProvider;
class RoomsNeighborsProvider;

/// A designer's aid: lines from a room's centre to the centres of its neighbours (all four sides, or
/// one), drawn in the debug overlay each frame. Nothing in the game reads it.
class NeighborsGizmos final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        bool showAll = true;
        Objects::Direction showDirection = Objects::Direction::Up;
        engine::Color color{0.f, 1.f, 0.f, 1.f};
    };
    NeighborsGizmos() = default;
    explicit NeighborsGizmos(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void Draw();

protected:
    void OnLateUpdate() override { Draw(); }

private:
    template <class List>
    void DrawNeighbors(const List& rooms, const RoomInfo& from);
    Settings settings;
    RoomInfo* roomInfo = nullptr;
    LevelManagement::LevelInfo* levelInfo = nullptr;
};

}  // namespace Lumiro::Room
