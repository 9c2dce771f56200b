#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
}
namespace Lumiro::LevelManagement {
class LevelInfo;
}
namespace Lumiro::Room {
class IPlayerRoomEvents;
class RoomInfo;
}  // namespace Lumiro::Room

namespace Lumiro {

/// Slides the rooms' background layers against the camera's horizontal travel: each room's second and
/// third plans (its RoomCameraData's) follow `secondPlanFactor` and `thirdPlanFactor` of the camera's
/// travel (1 would stay fixed on screen, 0 fixed in the world); the first plan is not moved. Three rooms
/// are driven at once: the cat's, the one it came from, and the first of the current room's next rooms,
/// whose layers are eased so that they sit where they were placed once the camera reaches that room.
/// Vertical camera motion never moves a layer.
///
/// Starts when the level starts (ListenTo the level's LevelStarted, or Initialize by hand); follows the
/// injected room tracker's room changes from then on. A level that starts before the cat is in a room
/// takes the first room the tracker reports.
class ParallaxController final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float secondPlanFactor = 0.8f;  ///< Share of the camera's horizontal travel; the far layer.
        float thirdPlanFactor = 0.5f;   ///< The middle layer.
    };

    ParallaxController() = default;
    explicit ParallaxController(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void Construct(Room::IPlayerRoomEvents* tracker) { charactersRoomTracker = tracker; }
    /// Starts the controller when `levelStarted` is raised.
    void ListenTo(engine::Signal<LevelManagement::LevelInfo&>& levelStarted);

    /// Takes the camera and the current room and begins to follow room changes. Without a camera
    /// (logged) or a room tracker it disables itself for good.
    void Initialize();
    void CharacterChangeRoom(Room::RoomInfo* newRoom);

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] Room::RoomInfo* CurrentRoom() const { return current.room.Get(); }
    [[nodiscard]] Room::RoomInfo* PreviousRoom() const { return previous.room.Get(); }
    [[nodiscard]] Room::RoomInfo* NextRoom() const { return next.room.Get(); }

protected:
    void OnLateUpdate() override;

private:
    /// A room in one of the three parts, with the camera and layer places of when it took that part.
    struct Role {
        engine::Handle<Room::RoomInfo> room;
        engine::Vec3 baseline{0.f};
        engine::Vec3 secondPlanInitial{0.f};
        engine::Vec3 thirdPlanInitial{0.f};
    };
    void CacheRoomParallaxData(Role& role, Room::RoomInfo* room);
    void Drive(const Role& role, float cameraX) const;
    void DriveNext(float cameraX) const;
    [[nodiscard]] engine::Vec3 CameraPosition() const;

    Settings settings;
    Room::IPlayerRoomEvents* charactersRoomTracker = nullptr;
    engine::Handle<engine::Camera> mainCamera;
    Role previous, current, next;
    bool initialized = false;
    engine::ScopedConnection levelStartedConnection;
    engine::ScopedConnection roomChanged;
};

}  // namespace Lumiro
