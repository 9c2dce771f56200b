#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/bounds.h"

namespace engine {
class Object;
}

namespace Lumiro::Room {

class RoomInfo;
class RoomsProvider;
class RoomsNeighborsProvider;
class IRoomCamera;

/// What the room camera needs of one room: its world bounding box and id, taken once when the room is
/// created (a room moved later keeps them), whether it is a tube, and its three parallax layers.
/// Injected: the room (else the RoomInfo of this object), the level's RoomsProvider and
/// RoomsNeighborsProvider, and the camera (IRoomCamera) when one is bound.
class RoomCameraData final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        bool isTube = false;  ///< A narrow vertical room: the camera follows it freely up and down.
    };

    RoomCameraData() = default;
    explicit RoomCameraData(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    /// The same by hand (tests, tools); `camera` may be null.
    void Construct(RoomInfo& roomInfo, const RoomsProvider& rooms, const RoomsNeighborsProvider& neighbors,
                   IRoomCamera* camera);

    /// Room id and bounds from the room's current place.
    void CalculateRoomData();
    [[nodiscard]] Objects::Bounds CalculateRoomSize() const;
    /// Hands bounds, tube flag and neighbours to the camera.
    void SendRoomDataToCamera();

    [[nodiscard]] bool IsTube() const { return settings.isTube; }
    [[nodiscard]] int RoomId() const { return roomId; }
    [[nodiscard]] const Objects::Bounds& RoomBounds() const { return roomBounds; }
    [[nodiscard]] engine::Object* FirstPlan() const { return firstPlan.Get(); }
    [[nodiscard]] engine::Object* SecondPlan() const { return secondPlan.Get(); }
    [[nodiscard]] engine::Object* ThirdPlan() const { return thirdPlan.Get(); }
    void SetPlans(engine::Object* first, engine::Object* second, engine::Object* third);
    void SetCamera(IRoomCamera* value) { camera = value; }

protected:
    void OnCreate() override;

private:
    Settings settings;
    engine::Handle<RoomInfo> roomInfo;
    const RoomsProvider* roomsProvider = nullptr;
    const RoomsNeighborsProvider* neighborsProvider = nullptr;
    IRoomCamera* camera = nullptr;
    engine::Handle<engine::Object> firstPlan, secondPlan, thirdPlan;
    int roomId = -1;
    Objects::Bounds roomBounds;
    bool calculated = false;
};

}  // namespace Lumiro::Room
