/*
 * Drives the first camera through room data, room changes and a running cat, and checks the target
 * it picks, its zoom and how tightly it follows. MakeFirst() builds it beside the shared rig,
 * whose provider leads it to the cat. Tests of the target need no frames after that, because
 * GetTargetPosition() is read straight after the cat is moved; zooming and tightening need
 * simulated time.
 */
#include <gtest/gtest.h>

#include <string>

#include "camera_fixture.h"
#include "engine/core/log.h"
#include "gameplay/rooms/camera/main_camera_1.h"

namespace Lumiro::testing_camera {
namespace {

using engine::Vec2;

// Half the view's width and height in units: 5.4 is the orthographic size at rest, and 5.4 x 16 /
// 9 = 9.6.
constexpr float W = 9.6f;
constexpr float H = 5.4f;

/// The first camera on an object of its own, with its own Camera, beside the rig's cat.
struct MainCamera1Test : ::testing::Test, CameraRig {
    MainCamera1* first = nullptr;
    engine::Camera* firstCam = nullptr;
    Room::RoomNeighbors below, above;

    // Make() has to come first, because it sets up the provider handed to Construct(). The camera
    // starts away from the origin at z -10, the depth its targets must keep. The last two
    // arguments of RoomNeighbors are the rooms above and below, in that order.
    void MakeFirst(MainCamera1::Settings settings = {}) {
        Make();
        engine::Object& o = scene.CreateObject("MainCamera1");
        o.SetPosition(engine::Vec3(-20.f, -20.f, -10.f));
        firstCam = &o.Add<engine::Camera>();
        first = &o.Add<MainCamera1>(settings);
        first->Construct(provider);
        Frame();
        engine::Object& elsewhere = scene.CreateObject("Stacked");
        below = Room::RoomNeighbors({}, {}, {}, {&elsewhere.CreateChild("Below").Add<Room::RoomInfo>()});
        above = Room::RoomNeighbors({}, {}, {&elsewhere.CreateChild("Above").Add<Room::RoomInfo>()}, {});
    }
};

TEST_F(MainCamera1Test, ClampsBothAxesExceptTowardsANeighbour) {
    MakeFirst();
    struct Case {
        std::string name;
        const Room::RoomNeighbors* neighbours;
        Vec2 cat;
        Vec2 expected;
    } cases[] = {
        {"alone: held inside the room", &none, {-5, -5}, {W - 0.7f, H - 0.7f}},
        {"alone, far corner", &none, {45, 45}, {40 - W + 0.7f, 30 - H + 0.7f}},
        {"a room below frees the bottom", &below, {20, -12}, {20, -12}},
        {"a room below keeps the top", &below, {20, 45}, {20, 30 - H + 0.7f}},
        {"a room above frees the top", &above, {20, 45}, {20, 45}},
        {"left neighbour frees the left", &withLeft, {-5, 15}, {-5, 15}},
        // No axis is ever held still: a room narrower than the view still clamps (minX above maxX).
    };
    // The view may show 0.7 units past a wall. In this 40 by 30 room the centre is therefore held
    // to x from 8.9 to 31.1 and y from 4.7 to 25.3, and a neighbour lifts the limit on its own
    // side alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(first->TryGetRoomData(Box(0, 0, 40, 30), c.neighbours, 0.f));
        cat->SetPosition(c.cat);
        engine::Vec3 target = first->GetTargetPosition();
        EXPECT_NEAR(target.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(target.y, c.expected.y, 1e-4f);
        EXPECT_EQ(target.z, -10.f);
    }
}

TEST_F(MainCamera1Test, MovesOntoTheCatWhenItIsMadeAndRefusesBadRoomData) {
    MakeFirst();
    cat->SetPosition(Vec2(3.f, 4.f));
    // The camera has to be on the cat as soon as this returns; no frame runs before the check.
    first->SetCharacterAsTarget(*provider->Character());
    EXPECT_EQ(first->GetObject().Position2(), Vec2(3.f, 4.f));
    ASSERT_TRUE(first->TryGetRoomData(Box(0, 0, 40, 30), &withBoth, 1.5f));
    // Each refused call must log one error and leave the accepted data alone, which is why the
    // fall time is still 1.5 at the end.
    auto errors = engine.GetLog().Count(engine::LogKind::Error);
    EXPECT_FALSE(first->TryGetRoomData(Box(0, 0, 80, 80), &none, -0.1f));
    EXPECT_FALSE(first->TryGetRoomData(Box(0, 0, 80, 80), nullptr, 0.f));
    EXPECT_FALSE(first->TryGetRoomData(Objects::Bounds{}, &none, 0.f));
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), errors + 3);
    EXPECT_FLOAT_EQ(first->FallTime(), 1.5f);
}

TEST_F(MainCamera1Test, EveryRoomChangeZoomsOutAndInUnlessTurnedOff) {
    MakeFirst();
    // The very first room already zooms here. The size peaks near 7 at half a second and must be
    // back at exactly 5.4 by 1.05 seconds.
    first->StartRoomTransition(Box(0, 0, 40, 30), &none, 0.f);
    ASSERT_TRUE(first->IsZooming());
    RunFor(0.5);
    EXPECT_NEAR(firstCam->OrthographicSize(), 7.f, 0.05f);
    RunFor(0.55);
    EXPECT_FALSE(first->IsZooming());
    EXPECT_FLOAT_EQ(firstCam->OrthographicSize(), 5.4f);
}

TEST_F(MainCamera1Test, ZoomingTurnedOffOnlyTakesTheRoom) {
    MainCamera1::Settings off;
    off.zoomEnabled = false;
    MakeFirst(off);
    first->StartRoomTransition(Box(0, 0, 40, 30), &none, 0.f);
    EXPECT_FALSE(first->IsZooming());
    // The held x of 9.6 - 0.7 = 8.9 shows that the room was taken although no zoom began.
    cat->SetPosition(Vec2(-5.f, -5.f));
    EXPECT_NEAR(first->GetTargetPosition().x, W - 0.7f, 1e-4f);
}

TEST_F(MainCamera1Test, FastOnEitherAxisTightensAfterTheHoldTime) {
    MakeFirst();
    ASSERT_TRUE(first->TryGetRoomData(Box(-100, -100, 100, 100), &withBoth, 0.f));
    auto* runner = &cat->Add<PathRunner>();
    runner->speed = 10.f;
    // At 10 units a second a goal this far up keeps the cat running through both waits, so the
    // factor is read at 0.3 and 0.7 seconds of unbroken speed.
    runner->path = {{{0.f, 80.f}}};  // straight up: fast on y only
    RunFor(0.3);
    EXPECT_FLOAT_EQ(first->InterpolationFactor(), 4.f);
    RunFor(0.4);
    EXPECT_NEAR(first->InterpolationFactor(), 0.1f, 1e-5f);
    runner->path.clear();
    RunFor(0.1);
    EXPECT_FLOAT_EQ(first->InterpolationFactor(), 4.f);
}

}  // namespace
}  // namespace Lumiro::testing_camera
