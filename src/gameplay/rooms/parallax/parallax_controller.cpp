/*
 * Moves background layers of up to three rooms from the camera's x position. Initialize finds the
 * camera and room tracker, subscribes to room changes and records the starting places;
 * CharacterChangeRoom then shifts the rooms between the previous, current and next roles. Each
 * role stores a camera baseline and layer positions, and OnLateUpdate computes new positions from
 * those stored values, not from last frame's result, so errors do not build up.
 */
#include "gameplay/rooms/parallax/parallax_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/camera/main_camera.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro {

void ParallaxController::Inject(engine::Resolver& resolver) {
    charactersRoomTracker = resolver.TryGet<Room::IPlayerRoomEvents>();
}

void ParallaxController::ListenTo(engine::Signal<LevelManagement::LevelInfo&>& levelStarted) {
    levelStartedConnection =
        levelStarted.Connect(*this, [this](LevelManagement::LevelInfo&) { Initialize(); });
}

void ParallaxController::Initialize() {
    engine::Camera* cam = nullptr;
    if (MainCamera* follow = MainCamera::TryGetInstance(GetWorld())) cam = follow->GetCamera();
    if (!cam) cam = GetEngine().GetRenderer().MainCamera();
    if (!cam) {
        engine::Log::Error("Main Camera not found!");
        SetEnabled(false);
        return;
    }
    if (!charactersRoomTracker) {
        engine::Log::Error("{}: no room tracker to follow", DebugName());
        SetEnabled(false);
        return;
    }
    mainCamera = cam;
    initialized = true;
    // Subscribed before the check for a current room, so that a start without one still receives
    // the first change. The handler ignores calls until initialized is set.
    roomChanged = charactersRoomTracker->OnCharacterChangeRoom().Connect(
        *this, [this](Room::RoomInfo* room) { CharacterChangeRoom(room); });
    // Before the cat is in a room there is nothing to drive; the first room change brings it.
    Room::RoomInfo* room = charactersRoomTracker->CurrentPlayerRoom();
    if (!room) return;
    CacheRoomParallaxData(current, room);
    const auto& nextRooms = room->NextRooms();
    if (!nextRooms.empty() && nextRooms.front()) CacheRoomParallaxData(next, nextRooms.front().Get());
    if (previous.room) CacheRoomParallaxData(previous, previous.room.Get());
}

// The old room is recorded as previous before current is overwritten. Both are recorded afresh at
// the present camera and layer positions, so travel restarts from zero and the layers do not jump
// at the change.
void ParallaxController::CharacterChangeRoom(Room::RoomInfo* newRoom) {
    if (!newRoom || !initialized) return;
    if (current.room) CacheRoomParallaxData(previous, current.room.Get());
    CacheRoomParallaxData(current, newRoom);
    // Cleared first, so a room with no next room leaves nothing from the old role being driven.
    next = {};
    const auto& nextRooms = newRoom->NextRooms();
    if (!nextRooms.empty() && nextRooms.front()) CacheRoomParallaxData(next, nextRooms.front().Get());
}

// The baseline and the layer positions must be taken together, since Drive adds the travel since
// that baseline to those positions. A room without camera data still takes the role, but no layers
// are moved for it.
void ParallaxController::CacheRoomParallaxData(Role& role, Room::RoomInfo* room) {
    role.room = room;
    role.baseline = CameraPosition();
    Room::RoomCameraData* data = room ? room->GetRoomCameraData() : nullptr;
    if (!data) return;
    if (engine::Object* second = data->SecondPlan()) role.secondPlanInitial = second->Position();
    if (engine::Object* third = data->ThirdPlan()) role.thirdPlanInitial = third->Position();
}

engine::Vec3 ParallaxController::CameraPosition() const {
    engine::Camera* cam = mainCamera.Get();
    if (!cam) return engine::Vec3(0.f);
    engine::Vec3 at = cam->GetObject().Position();
    // The follow camera's drawn place this frame, whatever order the late updates run in.
    if (MainCamera* follow = MainCamera::TryGetInstance(GetWorld()); follow && follow->GetCamera() == cam)
        return {follow->RenderPosition(), at.z};
    // Used when the follow camera is absent or drives a different camera from the one chosen in
    // Initialize.
    return at;
}

void ParallaxController::OnLateUpdate() {
    if (!initialized || !mainCamera) return;
    float x = CameraPosition().x;
    Drive(current, x);
    Drive(previous, x);
    DriveNext(x);
}

void ParallaxController::Drive(const Role& role, float cameraX) const {
    Room::RoomInfo* room = role.room.Get();
    Room::RoomCameraData* data = room ? room->GetRoomCameraData() : nullptr;
    if (!data) return;
    // With a baseline of 2 and the camera at 7, travel is 5, so a factor of 0.8 puts the layer 4
    // to the right of its stored x. Stored y and z are written back unchanged.
    float travel = cameraX - role.baseline.x;
    if (engine::Object* second = data->SecondPlan()) {
        engine::Vec3 p = role.secondPlanInitial;
        second->SetPosition(engine::Vec3(p.x + travel * settings.secondPlanFactor, p.y, p.z));
    }
    if (engine::Object* third = data->ThirdPlan()) {
        engine::Vec3 p = role.thirdPlanInitial;
        third->SetPosition(engine::Vec3(p.x + travel * settings.thirdPlanFactor, p.y, p.z));
    }
}

void ParallaxController::DriveNext(float cameraX) const {
    Room::RoomInfo* room = next.room.Get();
    Room::RoomCameraData* data = room ? room->GetRoomCameraData() : nullptr;
    if (!data) return;
    Objects::Bounds bounds = room->Area().GetBounds();
    float left = bounds.center.x - bounds.extents.x - next.baseline.x;
    float p = cameraX - next.baseline.x;
    // t is the share of the way from the baseline to the next room's left edge. With the edge 10
    // away, the camera 5 along and a factor of 0.8, t is 0.5 and the layer sits 2 left of its
    // stored x; at 10 the shift is zero. An edge at or behind the baseline gives t = 1, which also
    // avoids dividing by zero.
    float t = left <= 0.f ? 1.f : std::clamp(p / left, 0.f, 1.f);
    if (engine::Object* second = data->SecondPlan()) {
        engine::Vec3 q = next.secondPlanInitial;
        second->SetPosition(engine::Vec3(q.x - p * settings.secondPlanFactor * (1.f - t), q.y, q.z));
    }
    if (engine::Object* third = data->ThirdPlan()) {
        engine::Vec3 q = next.thirdPlanInitial;
        third->SetPosition(engine::Vec3(q.x - p * settings.thirdPlanFactor * (1.f - t), q.y, q.z));
    }
}

}  // namespace Lumiro
