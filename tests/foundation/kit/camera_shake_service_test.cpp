/*
 * Runs the shake service inside an engine on a simulated clock and checks where the camera stands
 * while it draws. The fixture records the position from PreRender, so a test can tell the shaken
 * position seen by a draw from the resting one found between frames. Tests register the camera,
 * add requests and then run frames, in differing orders; the last test checks the default curve
 * without an engine.
 */
#include "foundation/kit/camera/camera_shake_service.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

using Config = CameraShakeService::ShakeRequestConfig;

struct CameraShakeServiceTest : testing_support::EngineFixture {
    // The base fixture is built first, so engine and world exist here. cameraObject has to stay
    // above camera, whose initializer uses it.
    CameraShakeService shakes{engine};
    engine::Object& cameraObject = world.ActiveScene().CreateObject("camera");
    engine::Camera& camera = cameraObject.Add<engine::Camera>();
    std::vector<engine::Vec3> seen;  // the camera's position while it drew

    CameraShakeServiceTest() {
        cameraObject.SetLocalPosition(engine::Vec3(1.f, 2.f, -10.f));
        camera.PreRender.Connect(
            [this](engine::Camera& c) { seen.push_back(c.GetObject().LocalPosition()); });
        EXPECT_TRUE(RunToEnd(shakes.InitializeAsync(), 1));
    }
};

TEST_F(CameraShakeServiceTest, ARegisteredCameraMovesOnlyWhileItDraws) {
    shakes.RegisterShakeCamera(camera);
    shakes.RegisterShakeCamera(camera);  // once is enough
    shakes.AddShake(Config(1.f, 0.5f, 10.f));
    // Twenty frames last a third of a second, well inside the request's duration of 1, so it is
    // still active at the last recorded draw.
    Frames(20);
    ASSERT_EQ(seen.size(), 20u);
    int moved = 0;
    for (const auto& p : seen) {
        float d = glm::length(engine::Vec2(p) - engine::Vec2(1.f, 2.f));
        EXPECT_LE(d, 0.5f * 1.5f);
        if (d > 1e-4f) ++moved;
        EXPECT_FLOAT_EQ(p.z, -10.f);
    }
    EXPECT_GT(moved, 15);
    EXPECT_EQ(cameraObject.LocalPosition(), engine::Vec3(1.f, 2.f, -10.f));
}

TEST_F(CameraShakeServiceTest, ADelayedRequestIsRemovedOnceDelayAndDurationHavePassed) {
    shakes.RegisterShakeCamera(camera);
    auto request = shakes.AddShake(Config(1.f, 0.5f, 10.f), 0.5f);
    // 0.25 is exact in binary, so the steps add up without rounding: 1.25 is short of 0.5 + 1, and
    // the sixth step lands right on 1.5.
    for (int i = 0; i < 5; ++i) Frame(0.25);  // 1.25 s
    EXPECT_EQ(shakes.ActiveShakes().size(), 1u);
    Frame(0.25);  // 1.5 s
    EXPECT_TRUE(shakes.ActiveShakes().empty());
    EXPECT_FALSE(request->IsActive());
}

TEST_F(CameraShakeServiceTest, TwoRequestsMoveTheCameraByTheirAverage) {
    shakes.RegisterShakeCamera(camera);
    shakes.AddShake(Config(2.f, 0.5f, 10.f));
    shakes.AddShake(Config(2.f, 0.5f, 10.f));
    CameraShakeService::ShakeRequest alone(Config(2.f, 0.5f, 10.f), 0.f);
    Frames(5);
    // Each pass overwrites the value, so only the fifth offset is kept, to be compared with the
    // fifth and last draw.
    engine::Vec3 expected(0.f);
    // Replays the same steps on a lone request: equal requests average to one of them, not twice.
    for (int i = 1; i <= 5; ++i) expected = alone.Evaluate(1.f / 60.f, i / 60.0);
    EXPECT_NEAR(seen.back().x, 1.f + expected.x, 1e-4f);
    EXPECT_NEAR(seen.back().y, 2.f + expected.y, 1e-4f);
    // Without this, two zero offsets would satisfy the checks above and prove nothing.
    EXPECT_GT(glm::length(engine::Vec2(expected)), 1e-3f);
}

TEST_F(CameraShakeServiceTest, UnregisteredOrDisabledMeansNoShake) {
    shakes.AddShake(Config(1.f, 0.5f, 10.f));
    Frames(10);
    for (const auto& p : seen) EXPECT_EQ(p, engine::Vec3(1.f, 2.f, -10.f));
    EXPECT_EQ(shakes.ActiveShakes().size(), 1u);  // does not advance without a shaking camera

    shakes.RegisterShakeCamera(camera);
    shakes.SetEnabled(false);
    // Disabling drops the requests already held, but the one added next, while disabled, is kept
    // and is the one counted after enabling.
    EXPECT_TRUE(shakes.ActiveShakes().empty());
    shakes.AddShake(Config(1.f, 0.5f, 10.f));
    seen.clear();
    Frames(5);
    for (const auto& p : seen) EXPECT_EQ(p, engine::Vec3(1.f, 2.f, -10.f));

    shakes.SetEnabled(true);
    shakes.SetEnabled(true);  // attached once: requests advance at one step a render
    // Thirty frames advance the request by 0.5 of its duration of 1. Attached twice, it would
    // advance by 1 and be gone from the list.
    Frames(30);
    EXPECT_EQ(shakes.ActiveShakes().size(), 1u);
    shakes.UnregisterShakeCamera(camera);
    seen.clear();
    Frames(2);
    for (const auto& p : seen) EXPECT_EQ(p, engine::Vec3(1.f, 2.f, -10.f));
}

TEST_F(CameraShakeServiceTest, AtTimeScaleZeroTheOffsetHoldsStill) {
    shakes.RegisterShakeCamera(camera);
    shakes.AddShake(Config(1.f, 0.5f, 10.f));
    Frames(5);
    engine.SetTimeScale(0.f);
    seen.clear();
    Frames(5);
    for (const auto& p : seen) EXPECT_EQ(p, seen.front());
    // A camera resting at its base position would also hold still, so the frozen offset must be
    // shown to be non-zero.
    EXPECT_NE(seen.front(), engine::Vec3(1.f, 2.f, -10.f));
}

TEST(CameraShakeEnvelope, TheDefaultCurveRisesToItsPeakAndFallsToNothing) {
    Config config(1.f, 2.f, 1.f);
    EXPECT_FLOAT_EQ(config.curve(0.f), 0.5f);
    EXPECT_FLOAT_EQ(config.curve(0.3f), 1.f);
    EXPECT_FLOAT_EQ(config.curve(1.f), 0.f);
    // 0.15 / 0.3 = 0.5, smoothstep gives 3 * 0.25 - 2 * 0.125 = 0.5, and 0.5 + 0.5 * (1 - 0.5) =
    // 0.75.
    EXPECT_NEAR(config.curve(0.15f), 0.75f, 1e-5f);  // smoothstep half way between the first two keys
}

}  // namespace
}  // namespace Brindle
