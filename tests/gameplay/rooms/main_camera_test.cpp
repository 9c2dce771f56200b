/*
 * Covers how the main camera picks a target from the room and the cat, closes the gap to it, and
 * zooms or glides when the room changes. The short tests set one room and one cat position or
 * speed, then read the camera's state, with frames run where time matters. The first room a camera
 * gets starts no transition, so tests of zooming and gliding call StartRoomTransition() twice. The
 * last test runs the cat through a whole level at several frame rates and checks in each frame
 * that it is still in view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "camera_fixture.h"
#include "engine/core/log.h"

namespace Lumiro::testing_camera {
namespace {

using engine::Vec2;

// The view at the camera's default size on a 16:9 target: 9.6 by 5.4 units each side of its centre.
constexpr float W = 9.6f;
constexpr float H = 5.4f;

// One row of the target table. The rows share a camera, so each one gives the room, tube flag and
// neighbours anew and takes nothing from the row before.
struct TargetCase {
    std::string name;
    Objects::Bounds room;
    bool tube;
    int neighbours;  // 0 none, 1 left, 2 right, 3 both
    Vec2 cat;
    Vec2 expected;
};

class MainCameraTest : public CameraFixture {};

TEST_F(MainCameraTest, TargetFollowsTheRoomRules) {
    Make();
    // A room exactly as wide as the view: 2ex equal to 2w counts as fitting.
    float exact = camera->HalfView().x;
    // The limits leave 0.7 units visible past a wall: a room from 0 to 40 holds x between 9.6 -
    // 0.7 = 8.9 and 40 - 8.9 = 31.1. In a room 8 high the limits cross, with minY at 4.7 and maxY
    // at 8 - 5.4 + 0.7 = 3.3. The lower one is tested first, so a cat at y 1 gives 4.7 and a cat
    // at y 6 gives 3.3.
    const TargetCase cases[] = {
        {"wide room holds the left wall", Box(0, 0, 40, 8), false, 0, {1, 1}, {W - 0.7f, 4.7f}},
        {"wide room holds the right wall", Box(0, 0, 40, 8), false, 0, {39, 1}, {40 - W + 0.7f, 4.7f}},
        {"left neighbour frees the left", Box(0, 0, 40, 8), false, 1, {-5, 1}, {-5, 4.7f}},
        {"left neighbour keeps the right", Box(0, 0, 40, 8), false, 1, {39, 1}, {40 - W + 0.7f, 4.7f}},
        {"right neighbour frees the right", Box(0, 0, 40, 8), false, 2, {45, 1}, {45, 4.7f}},
        {"right neighbour keeps the left", Box(0, 0, 40, 8), false, 2, {1, 1}, {W - 0.7f, 4.7f}},
        {"both neighbours: no limit", Box(0, 0, 40, 8), false, 3, {-5, 1}, {-5, 4.7f}},
        {"narrow tube: centre line, free height", Box(0, -50, 6, 0), true, 0, {1, 10}, {3, 10}},
        {"wide tube is an ordinary room", Box(0, -50, 30, 0), true, 0, {1, -49}, {W - 0.7f, -50 + H - 0.7f}},
        {"free room clamps the height", Box(0, 0, 30, 30), false, 0, {15, 29}, {15, 30 - H + 0.7f}},
        {"exactly as wide as the view is fixed",
         Box(0, 0, 2 * exact, 30),
         false,
         0,
         {1, 1},
         {exact, H - 0.7f}},
        {"short room, below minY", Box(0, 0, 10, 8), false, 0, {1, 1}, {5, H - 0.7f}},
        {"short room, any other height is maxY", Box(0, 0, 10, 8), false, 0, {1, 6}, {5, 8 - H + 0.7f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order has to match the numbers documented in TargetCase::neighbours, which are used
        // as the index.
        const Room::RoomNeighbors* n[] = {&none, &withLeft, &withRight, &withBoth};
        ASSERT_TRUE(camera->TryGetRoomData(c.room, c.tube, n[c.neighbours]));
        cat->SetPosition(c.cat);
        engine::Vec3 target = camera->GetTargetPosition();
        EXPECT_NEAR(target.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(target.y, c.expected.y, 1e-4f);
        EXPECT_EQ(target.z, -10.f);
    }
}

TEST_F(MainCameraTest, OneStepCoversTheFactorsShareOfTheGap) {
    MainCamera::Settings s;
    s.interpolationFactorBlendTime = 0.f;
    // The cat will stand at x 10, beyond the 9.6 half width. The negative margin keeps the
    // correction that holds the cat in view out of the result, so the step shows the follow factor
    // alone.
    s.keepInViewMargin = -1.f;
    Make(s);
    camera->StartRoomTransition(Box(-100, -100, 100, 100), false, &withBoth);
    ASSERT_EQ(camera->Position(), Vec2(0.f));
    cat->SetPosition(Vec2(10.f, 0.f));
    Frame();  // one physics step at 50 frames a second
    // Factor 4 covers about 9% of the gap in a step.
    EXPECT_NEAR(camera->Position().x, 0.906f, 0.01f);
}

TEST_F(MainCameraTest, FreeRoomTightensOnlyAfterHalfASecondAndRelaxesAtOnce) {
    MainCamera::Settings s;
    s.interpolationFactorBlendTime = 0.f;
    Make(s);
    camera->StartRoomTransition(Box(-1000, -1000, 1000, 1000), false, &withBoth);
    // A speed of 6 is above the threshold of 5. The readings at 0.4 and 0.6 seconds lie on either
    // side of the half second it must last.
    catBody->SetVelocity({6.f, 0.f});
    RunFor(0.4);
    EXPECT_FLOAT_EQ(camera->InterpolationFactor(), 4.f);
    RunFor(0.2);
    EXPECT_NEAR(camera->InterpolationFactor(), 0.1f, 1e-5f);
    // Slowing down has no hold time: a single frame has to bring the loose factor back.
    catBody->SetVelocity({0.f, 0.f});
    Frame();
    EXPECT_FLOAT_EQ(camera->InterpolationFactor(), 4.f);
    // Exactly at the threshold is not fast.
    catBody->SetVelocity({5.f, 0.f});
    RunFor(1.0);
    EXPECT_FLOAT_EQ(camera->InterpolationFactor(), 4.f);
}

TEST_F(MainCameraTest, HorizontalRoomTightensAtOnceAndTheAppliedFollowEasesIn) {
    Make();
    // At 8 units high the room fits the 10.8 unit view, so the camera follows sideways only and
    // the half second wait of a free room does not apply.
    camera->StartRoomTransition(Box(-1000, 0, 1000, 8), false, &withBoth);
    catBody->SetVelocity({7.f, 0.f});
    Frame();
    Frame();
    EXPECT_NEAR(camera->InterpolationFactor(), 0.1f, 1e-5f);
    // The lag the cat built before the follow tightened is made up over a few steps, never in one jump.
    float lastX = camera->Position().x;
    float biggestStep = 0.f;
    for (int i = 0; i < 50; ++i) {
        Frame();
        biggestStep = std::max(biggestStep, camera->Position().x - lastX);
        lastX = camera->Position().x;
    }
    // The cat moves 7 x 0.02 = 0.14 units in a step. The camera may move at most 1.6 times that,
    // about 0.22, while it catches up; a sudden switch to the tight factor would close the whole
    // lag in one larger step.
    EXPECT_LT(biggestStep, 7.f * 0.02f * 1.6f);
    EXPECT_NEAR(camera->Position().x, cat->Position().x, 0.3f);
}

TEST_F(MainCameraTest, RoomChangeZoomsOrGlidesByTheTargetsJump) {
    struct Case {
        float jump;
        bool glides;
    };
    // Both ends of the gliding range count as inside it: 10 and 30 glide, while 9.99 and 30.01
    // zoom.
    for (Case c : {Case{9.99f, false}, Case{10.f, true}, Case{30.f, true}, Case{30.01f, false}}) {
        SCOPED_TRACE(c.jump);
        MainCamera::Settings s;
        s.keepInViewMargin = -1.f;
        // Each jump needs a rig of its own, so that the camera starts at the origin with no
        // transition running.
        CameraRig rig;
        rig.Make(s);
        rig.camera->StartRoomTransition(Box(-1000, -1000, 1000, 1000), false, &rig.withBoth);
        // No frame runs between moving the cat and changing the room, so the camera is still at 0
        // and the target's jump is exactly c.jump.
        rig.cat->SetPosition(Vec2(c.jump, 0.f));
        rig.camera->StartRoomTransition(Box(-1000, -1000, 1000, 1000), false, &rig.withBoth);
        EXPECT_EQ(rig.camera->IsGliding(), c.glides);
        EXPECT_EQ(rig.camera->IsZooming(), !c.glides);
    }
}

TEST_F(MainCameraTest, ZoomOutInRunsOnceAndIgnoresRoomChangesMeanwhile) {
    Make();
    camera->StartRoomTransition(Box(-100, -100, 100, 100), false, &withBoth);
    // The cat has not moved, so the jump is 0, below the gliding range, and the second call zooms.
    camera->StartRoomTransition(Box(-100, -100, 100, 100), false, &withBoth);
    ASSERT_TRUE(camera->IsZooming());
    RunFor(0.5);
    EXPECT_NEAR(cam->OrthographicSize(), 7.f, 0.05f);
    // A change during the zoom takes the new room but starts nothing.
    camera->StartRoomTransition(Box(-50, -50, 50, 50), false, &withLeft);
    EXPECT_EQ(camera->TargetRoomBounds(), Box(-50, -50, 50, 50));
    EXPECT_FALSE(camera->IsGliding());
    // This makes 1.25 seconds since the zoom began. Had the room change at half a second started
    // it over, it would have peaked again at about one second, too late to be finished here.
    RunFor(0.75);
    EXPECT_FALSE(camera->IsZooming());
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5.4f);
}

TEST_F(MainCameraTest, GlideIsShortByDefaultAndAsLongAsConfigured) {
    for (bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "one half second a unit, unbounded" : "defaults");
        MainCamera::Settings s;
        s.keepInViewMargin = -1.f;
        if (slow) {
            // Twenty units at half a second each make a 10 second glide. The upper limit has to be
            // raised as well, or it could cut the glide short.
            s.cameraShiftDurationPerUnit = 0.5f;
            s.maxCameraShiftDuration = 1000.f;
        }
        CameraRig rig;
        rig.Make(s);
        rig.camera->StartRoomTransition(Box(-1000, -1000, 1000, 1000), false, &rig.withBoth);
        // The cat stands still 20 units off: the glide's target.
        rig.cat->SetPosition(Vec2(20.f, 0.f));
        rig.camera->StartRoomTransition(Box(-1000, -1000, 1000, 1000), false, &rig.withBoth);
        ASSERT_TRUE(rig.camera->IsGliding());
        // The slow glide is looked at halfway, at 5 of its 10 seconds, and must still be short of
        // the cat. The default one must have brought the camera within 0.1 units after 0.85
        // seconds. The further 0.75 seconds below leave time for the glide to end.
        rig.RunFor(slow ? 5.0 : 0.85);
        if (slow) {
            EXPECT_TRUE(rig.camera->IsGliding());
            EXPECT_GT(std::abs(rig.camera->Position().x - 20.f), 0.1f);
            rig.RunFor(5.0 + 0.75);
        } else {
            EXPECT_NEAR(rig.camera->Position().x, 20.f, 0.1f);
            rig.RunFor(0.75);
        }
        EXPECT_FALSE(rig.camera->IsGliding());
        EXPECT_FLOAT_EQ(rig.cam->OrthographicSize(), 5.4f);
    }
}

TEST_F(MainCameraTest, BadRoomDataIsLoggedAndIgnored) {
    Make();
    // Valid data with a left neighbour goes in first, so that anything the refused calls overwrite
    // would show in the checks below. The second bad call also passes true for the tube flag for
    // that reason.
    camera->StartRoomTransition(Box(0, 0, 40, 8), false, &withLeft);
    auto errors = engine.GetLog().Count(engine::LogKind::Error);
    camera->StartRoomTransition(Box(0, 0, 80, 80), false, nullptr);
    camera->StartRoomTransition(Objects::Bounds{{5.f, 5.f, 0.f}, {0.f, 0.f, 0.f}}, true, &none);
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), errors + 2);
    EXPECT_EQ(camera->TargetRoomBounds(), Box(0, 0, 40, 8));
    EXPECT_FALSE(camera->IsTubeRoom());
    EXPECT_FALSE(camera->IsZooming());
    EXPECT_EQ(camera->GetRoomNeighbors(), (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(MainCameraTest, AlwaysFollowNeverZooms) {
    MainCamera::Settings s;
    s.alwaysFollow = true;
    Make(s);
    camera->StartRoomTransition(Box(0, 0, 40, 8), false, &none);
    // The target moves 20 units, which would normally glide. The height of 3 matters too: the
    // room's limits would hold it at 4.7, so reaching 3 shows that they are not applied.
    cat->SetPosition(Vec2(-20.f, 3.f));
    camera->StartRoomTransition(Box(-40, 0, 0, 8), false, &none);
    EXPECT_FALSE(camera->IsZooming());
    EXPECT_FALSE(camera->IsGliding());
    RunFor(3.0);
    EXPECT_NEAR(camera->Position().x, -20.f, 0.01f);
    EXPECT_NEAR(camera->Position().y, 3.f, 0.01f);
}

TEST_F(MainCameraTest, LearnsTheFirstRoomInEitherOrderWithoutZooming) {
    // Room first, cat second.
    Make({}, {50.f, 50.f}, false);
    camera->StartRoomTransition(Box(0, 0, 40, 8), false, &none);
    EXPECT_EQ(camera->Position(), Vec2(50.f, 50.f));  // no cat yet: it stays
    // With both the room and the cat known, the camera goes straight to the limited target, 8.9
    // and 4.7, instead of travelling there from (50, 50).
    MakeCat({1.f, 1.f});
    EXPECT_NEAR(camera->Position().x, W - 0.7f, 1e-4f);
    EXPECT_NEAR(camera->Position().y, 4.7f, 1e-4f);
    EXPECT_FALSE(camera->IsZooming());

    // Cat first, room second.
    CameraRig rig;
    rig.Make({}, {50.f, 50.f}, true, {39.f, 1.f});
    // Without a room there are no limits, so the camera sits on the cat itself. The room then
    // pulls it back to 40 - 8.9 = 31.1.
    EXPECT_EQ(rig.camera->Position(), Vec2(39.f, 1.f));
    rig.camera->StartRoomTransition(Box(0, 0, 40, 8), false, &rig.none);
    EXPECT_NEAR(rig.camera->Position().x, 40 - W + 0.7f, 1e-4f);
    EXPECT_FALSE(rig.camera->IsZooming());
    EXPECT_EQ(
        engine.GetLog().Count(engine::LogKind::Error) + rig.engine.GetLog().Count(engine::LogKind::Error),
        0u);
}

TEST_F(MainCameraTest, DrawnBetweenStepsAtHighFrameRates) {
    fps = 144.0;
    MainCamera::Settings s;
    s.interpolationFactorBlendTime = 0.f;
    Make(s);
    camera->StartRoomTransition(Box(-1000, 0, 1000, 8), false, &withBoth);
    catBody->SetVelocity({7.f, 0.f});
    RunFor(0.5);
    // Most frames at 144 Hz have no physics step; the drawn view still moves in every one.
    float last = cameraObject->Position().x;
    // A hundred frames at 144 a second hold about 35 physics steps at 50 a second. The position is
    // read from the object and not from camera->Position(), because what is drawn must advance
    // between steps too.
    for (int i = 0; i < 100; ++i) {
        Frame();
        float x = cameraObject->Position().x;
        EXPECT_GT(x, last) << "frame " << i;
        last = x;
    }
}

// --- the cat stays in the picture --------------------------------------------------------------------------

enum class Mode { Default, AlwaysGlide, AlwaysZoom, AlwaysFollow, SlowFollow };

// The parameters are the frame rate and the way the camera is made to handle room changes.
class CatOnScreenTest : public CameraFixture,
                        public ::testing::WithParamInterface<std::tuple<double, Mode>> {};

TEST_P(CatOnScreenTest, ThroughEveryKindOfRoomChangeAtSpeed) {
    fps = std::get<0>(GetParam());
    MainCamera::Settings s;
    switch (std::get<1>(GetParam())) {
        case Mode::Default:
            break;
        case Mode::AlwaysGlide:
            // With a range from 0 to a million units every jump in this level counts as a glide.
            s.shiftDistanceThresholdMin = 0.f;
            s.shiftDistanceThresholdMax = 1e6f;
            break;
        case Mode::AlwaysZoom:
            // No jump in this level reaches a minimum this large, so they all fall below the range
            // and zoom.
            s.shiftDistanceThresholdMin = 1e6f;
            break;
        case Mode::AlwaysFollow:
            s.alwaysFollow = true;
            break;
        case Mode::SlowFollow:
            // The loosest follow there is, never tightened.
            s.horizontalSpeedThreshold = s.verticalSpeedThreshold = 1e6f;
            s.interpolationFactor = 8.f;
            break;
    }
    // The cat is left out until the rooms exist and are connected, so it starts inside a complete
    // level.
    Make(s, {0.f, 0.f}, false);
    AddRoom("wide", 0, 0, 40, 8);                  // fits the view's height only
    AddRoom("free", 40, -24, 66, 10);              // fits on neither axis
    AddRoom("tube", 50, -70, 56, -24, true);       // a narrow tube: followed up and down
    AddRoom("small", 44, -80, 62, -70);            // fits on both axes
    AddRoom("wide tube", 62, -80, 90, -50, true);  // too wide to be a tube
    AddRoom("tall", 90, -80, 130, -40);            // a free room reached across a corner
    ConnectRooms(level);
    MakeCat({2.f, 1.f});
    auto& tracker = scene.CreateObject("Tracker").Add<TestRoomTracker>();
    tracker.rooms = roomsProvider.get();
    tracker.cat = cat;
    auto& runner = cat->Add<PathRunner>();
    runner.speed = 15.f;  // twice the cat's running speed
    // The route visits the rooms in the order they were added; the points marked true are respawns
    // that move the cat there at once. Between (88, -55) and (92, -42) it leaves the wide tube
    // through its top at x 89.5 and enters the tall room at y -48.5, so for a moment it is in
    // neither.
    runner.path = {{{38, 1}},      {{45, 1}},   {{53, 9}},          {{53, -68}}, {{53, -75}},
                   {{61, -75}},    {{66, -75}}, {{88, -55}},        {{92, -42}}, {{128, -78}},
                   {{2, 1}, true}, {{20, 1}},   {{128, -78}, true}, {{100, -60}}};
    int frames = 0;
    // The running parts of the path add up to about 297 units, some 20 seconds at this speed. The
    // limit of 40 simulated seconds makes a stuck runner fail the check after the loop instead of
    // hanging the test.
    while (!runner.Done() && frames < 40 * static_cast<int>(fps)) {
        Frame();
        ++frames;
        engine::Rect view = View();
        Vec2 p = cat->Position2();
        // Two opposite corners inside the view mean that the whole 0.8 by 1 unit box around the
        // cat is inside. The assertion stops at the first bad frame, so the message gives the
        // moment the cat was lost.
        ASSERT_TRUE(view.Contains(p - Vec2(0.4f, 0.5f)) && view.Contains(p + Vec2(0.4f, 0.5f)))
            << "cat at " << p.x << ", " << p.y << " outside the view " << view.min.x << ", " << view.min.y
            << " to " << view.max.x << ", " << view.max.y << " after " << frames << " frames";
    }
    EXPECT_TRUE(runner.Done());
    EXPECT_EQ(tracker.changes, 8);  // the first room, six entries, two respawns
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), 0u);
}

// Three frame rates times five modes give 15 runs of the whole level.
INSTANTIATE_TEST_SUITE_P(FrameRatesAndTransitions, CatOnScreenTest,
                         ::testing::Combine(::testing::Values(30.0, 60.0, 144.0),
                                            ::testing::Values(Mode::Default, Mode::AlwaysGlide,
                                                              Mode::AlwaysZoom, Mode::AlwaysFollow,
                                                              Mode::SlowFollow)));

}  // namespace
}  // namespace Lumiro::testing_camera
