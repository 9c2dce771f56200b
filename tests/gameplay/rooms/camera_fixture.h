/*
 * Builds a small simulated world for camera tests: a cat, rooms, and a MainCamera that learns of
 * them through a CharacterProvider and the rooms' camera data. PathRunner moves the cat by setting
 * its body's velocity, and TestRoomTracker watches the cat's position and has the newly entered
 * room send its data to the camera. CameraRig owns the clock, the engine and the room providers,
 * and moves time on frame by frame. Make has to come before MakeCat and ConnectRooms, since they
 * use the provider and the camera it creates.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/camera/main_camera.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::testing_camera {

/// Drives the cat along waypoints at a fixed speed through its body's velocity, so the camera sees a
/// real speed. A waypoint with `teleport` puts the cat there at once (a respawn).
class PathRunner final : public engine::Component {
public:
    struct Waypoint {
        engine::Vec2 at;
        bool teleport = false;
    };
    std::vector<Waypoint> path;
    float speed = 15.f;
    // Index of the waypoint being headed for. It only grows, and an empty path counts as done from
    // the start.
    size_t next = 0;

    [[nodiscard]] bool Done() const { return next >= path.size(); }

protected:
    void OnPhysicsStep() override {
        // The runner must sit on an object that has a Rigidbody, as the pointer is used unchecked.
        auto* body = GetObject().Get<engine::Rigidbody>();
        float dt = GetTime().deltaTime;
        // Stays zero once the path is done, so the cat stops instead of drifting on at its last
        // velocity.
        engine::Vec2 velocity(0.f);
        engine::Vec2 at = GetObject().Position2();
        while (!Done()) {
            const Waypoint& w = path[next];
            if (w.teleport) {
                GetObject().SetPosition(w.at);
                // Keeps the local position in step with the jump, so the next waypoint is measured
                // from the new place within this same step.
                at = w.at;
                ++next;
                continue;
            }
            engine::Vec2 to = w.at - at;
            float d = glm::length(to);
            // The rest of the way fits in one step, so the speed is cut to land exactly on the
            // point. At speed 15 and a step of 0.02 s the reach is 0.3; with 0.1 left the velocity
            // is 5. A distance of zero also lands here, which keeps the division by d below from
            // seeing it.
            if (d <= speed * dt) {
                velocity = to / dt;
                // Moves on as soon as the last velocity is set, so Done can be true before the
                // body has covered that final stretch.
                ++next;
            } else {
                velocity = to / d * speed;
            }
            // At most one waypoint is walked to per step, while teleports in a row are all taken
            // at once.
            break;
        }
        body->SetVelocity(velocity);
    }
};

/// The room tracker's part, once a frame: the room that holds the cat's whole body sends its data.
class TestRoomTracker final : public engine::Component {
public:
    // Both rooms and cat must be set before the first update, which uses them unchecked.
    Room::RoomsProvider* rooms = nullptr;
    engine::Object* cat = nullptr;
    Room::RoomInfo* current = nullptr;
    int changes = 0;

protected:
    void OnUpdate() override {
        engine::Vec2 p = cat->Position2();
        // An upright box 0.8 by 1 about the cat's position, the same size as the collider given in
        // MakeCat.
        Objects::QuadrangleArea2D body(p + engine::Vec2(-0.4f, 0.5f), p + engine::Vec2(0.4f, 0.5f),
                                       p + engine::Vec2(-0.4f, -0.5f), p + engine::Vec2(0.4f, -0.5f));
        Room::RoomInfo* found = nullptr;
        // While the cat straddles two rooms and neither holds it whole, current keeps the last
        // room and nothing is sent. The first room found counts as a change too.
        if (!rooms->TryGetRoomByArea(body, found) || found == current) return;
        current = found;
        ++changes;
        found->GetRoomCameraData()->SendRoomDataToCamera();
    }
};

/// An engine with a camera, a MainCamera on it, a cat made by a CharacterProvider, and rooms.
struct CameraRig {
    // Declared before the engine because members are built in this order and the engine is
    // constructed from the clock; scene and level in turn need the engine.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    double fps = 50.0;

    engine::Object& level = scene.CreateObject("Level");
    engine::Object* cameraObject = nullptr;
    engine::Camera* cam = nullptr;
    MainCamera* camera = nullptr;
    Character::CharacterProvider* provider = nullptr;
    engine::Object* cat = nullptr;
    engine::Rigidbody* catBody = nullptr;
    std::unique_ptr<Room::RoomsProvider> roomsProvider;
    std::unique_ptr<Room::RoomsNeighborsProvider> neighborsProvider;
    Room::RoomNeighbors none;
    Room::RoomNeighbors withLeft, withRight, withBoth;

    void Frame() {
        // The clock and the engine move by the same amount, so 50 fps gives steps of 0.02 s in
        // both.
        clock.Advance(1.0 / fps);
        engine.RunFrame(1.0 / fps);
    }
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.25 s at 50 fps is 12.5 frames, so 13 are
        // run.
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) Frame();
    }

    /// The camera at `at` with the settings; the cat is made at `catAt` unless `withCat` is false.
    void Make(MainCamera::Settings settings = {}, engine::Vec2 at = {0.f, 0.f}, bool withCat = true,
              engine::Vec2 catAt = {0.f, 0.f}) {
        provider = &scene.CreateObject("Characters").Add<Character::CharacterProvider>();
        cameraObject = &scene.CreateObject("MainCamera");
        cameraObject->SetPosition(engine::Vec3(at, -10.f));
        cam = &cameraObject->Add<engine::Camera>();
        camera = &cameraObject->Add<MainCamera>(settings);
        camera->Construct(provider);
        // One frame passes with no cat yet, so the camera starts without a character and meets it
        // later through the provider.
        Frame();
        if (withCat) MakeCat(catAt);
        engine::Object& elsewhere = scene.CreateObject("Elsewhere");
        engine::Object& a = elsewhere.CreateChild("A");
        engine::Object& b = elsewhere.CreateChild("B");
        // These two rooms only fill the neighbour lists and stand apart from level. The first list
        // takes A and the second takes B.
        withLeft = Room::RoomNeighbors({&a.Add<Room::RoomInfo>()}, {}, {}, {});
        withRight = Room::RoomNeighbors({}, {&b.Add<Room::RoomInfo>()}, {}, {});
        // Reuses the RoomInfo already on A and B through Get, so all three sets speak of the same
        // two rooms.
        withBoth = Room::RoomNeighbors({a.Get<Room::RoomInfo>()}, {b.Get<Room::RoomInfo>()}, {}, {});
    }
    void MakeCat(engine::Vec2 at) {
        cat = &scene.CreateObject("Cat");
        cat->SetTag("Player");
        cat->SetPosition(at);
        engine::RigidbodySettings body;
        // Without gravity or rotation, the cat's motion comes from the velocity PathRunner sets.
        body.gravityScale = 0.f;
        body.fixedRotation = true;
        catBody = &cat->Add<engine::Rigidbody>(body);
        cat->Add<engine::BoxCollider>(engine::Vec2(0.8f, 1.f), engine::ColliderSettings{{0.f, 0.f}, true});
        // Announced last, when the cat already has its tag, place, body and collider.
        provider->Initialize(&cat->Add<Character::CharacterObject>());
    }

    static Objects::Bounds Box(float x0, float y0, float x1, float y1) {
        // Turns corners into centre and half size: 0, 0, 10, 4 becomes centre (5, 2) and extents
        // (5, 2).
        return {{(x0 + x1) / 2.f, (y0 + y1) / 2.f, 0.f}, {(x1 - x0) / 2.f, (y1 - y0) / 2.f, 0.f}};
    }

    /// An upright room of the level with its camera data.
    Room::RoomInfo& AddRoom(const std::string& name, float x0, float y0, float x1, float y1,
                            bool tube = false) {
        engine::Object& o = level.CreateChild(name);
        // The area's corners are given about the room's centre. A room from (0,0) to (10,4) sits
        // at (5,2) with corners (-5,2), (5,2), (-5,-2), (5,-2).
        engine::Vec2 c((x0 + x1) / 2.f, (y0 + y1) / 2.f), h((x1 - x0) / 2.f, (y1 - y0) / 2.f);
        o.SetPosition(c);
        o.Add<Objects::QuadrangleArea2DProvider>(
            std::array<engine::Vec2, 4>{engine::Vec2(-h.x, h.y), h, -h, engine::Vec2(h.x, -h.y)});
        o.Add<Room::RoomCameraData>(Room::RoomCameraData::Settings{tube});
        return o.Add<Room::RoomInfo>();
    }
    /// Once every room is added: the graph, and each room's data wired to the camera.
    void ConnectRooms(engine::Object& rooms) {
        // The neighbours are worked out from the rooms provider, so that one is made first, and
        // the rig keeps both alive for the room data that is handed references to them.
        roomsProvider = std::make_unique<Room::RoomsProvider>(rooms);
        neighborsProvider = std::make_unique<Room::RoomsNeighborsProvider>(*roomsProvider, 3.f);
        for (const auto& room : roomsProvider->Rooms())
            room->GetObject().Get<Room::RoomCameraData>()->Construct(*room, *roomsProvider,
                                                                     *neighborsProvider, camera);
    }

    /// The rectangle the camera shows this frame.
    [[nodiscard]] engine::Rect View() const {
        engine::Vec2 half = camera->HalfView();
        engine::Vec2 at = cameraObject->Position2();
        // With a half view of (8, 4.5) and the camera at (2, 0), this runs from (-6, -4.5) to (10,
        // 4.5).
        return {at - half, at + half};
    }
};

// Lets a test use the rig's members directly. Each test gets a fresh fixture, and with it its own
// engine and clock.
struct CameraFixture : ::testing::Test, CameraRig {};

}  // namespace Lumiro::testing_camera
