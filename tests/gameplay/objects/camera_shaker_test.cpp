/*
 * Checks that a camera shake shows only in what the target camera draws. PreRender callbacks note
 * each camera's position at the moment of drawing, and the tests compare that with the position
 * between frames, where the shake must not show. The number of BeginCameraRendering subscribers
 * tells whether a shaker is hooked in, which it is while a shake runs and no longer once the shake
 * ends or the shaker is disposed or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/objects/effects/camera_shaker.h"
#include "gameplay/objects/effects/camera_shaker_user.h"

namespace Lumiro::Effects {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Two cameras; what each one's position is while it draws.
struct ShakerTest : ::testing::Test {
    // Member order matters: the initialisers use members declared above them, and the connections,
    // declared last, are dropped first, before the vectors their callbacks write to.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    engine::Camera& main = MakeCamera("Main", {3.f, 4.f}, 0);
    engine::Camera& other = MakeCamera("Other", {-2.f, 1.f}, 1);
    std::vector<Vec2> drawnMain, drawnOther;
    engine::ScopedConnection a =
        main.PreRender.Connect([this](engine::Camera& c) { drawnMain.push_back(c.GetObject().Position2()); });
    engine::ScopedConnection b = other.PreRender.Connect(
        [this](engine::Camera& c) { drawnOther.push_back(c.GetObject().Position2()); });

    engine::Camera& MakeCamera(const char* name, Vec2 at, int depth) {
        engine::Object& o = scene.CreateObject(name);
        o.SetPosition(at);
        engine::Camera::Settings s;
        s.depth = depth;
        return o.Add<engine::Camera>(s);
    }
    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    // The renderer may have other subscribers, so tests compare with a count taken while no shake
    // runs.
    size_t Hooks() { return engine.GetRenderer().BeginCameraRendering.Count(); }

    /// x offset of `x` units for the whole shake.
    static std::shared_ptr<CameraShakePreset> Steady(
        float x, float duration = 1.f, CameraShakePreset::Space space = CameraShakePreset::Space::World) {
        CameraShakePreset::Settings s;
        s.shakingSpace = space;
        s.shakingDuration = duration;
        // The offset is force times curve, so a constant x curve of 1 gives exactly x. The y and z
        // curves are left at their defaults, which yield no offset here despite a force of 1.
        s.shakingForce = {x, 1.f, 1.f};
        s.xCurve = engine::Curve::Constant(0.f, 1.f, 1.f);
        return std::make_shared<CameraShakePreset>(s);
    }
};

TEST_F(ShakerTest, OffsetsOnlyTheTargetWhileItDrawsAndOnlyForTheShakesDuration) {
    CameraShaker shaker(main);
    size_t idle = Hooks();
    shaker.StartNewShake(Steady(0.5f));
    shaker.StartNewShake(Steady(0.5f));  // registered once
    EXPECT_EQ(Hooks(), idle + 1);
    for (int i = 0; i < 9; ++i) Frame();  // 0.9 s of the 1 s shake
    ASSERT_EQ(drawnMain.size(), 9u);
    for (Vec2 p : drawnMain) EXPECT_EQ(p, Vec2(3.5f, 4.f));
    for (Vec2 p : drawnOther) EXPECT_EQ(p, Vec2(-2.f, 1.f));
    // Put back between renders: the game never sees the shake.
    EXPECT_EQ(main.GetObject().Position2(), Vec2(3.f, 4.f));
    EXPECT_TRUE(shaker.IsShaking());

    Frame(0.2);  // past the end: no offset, and the hooks go
    EXPECT_EQ(drawnMain.back(), Vec2(3.f, 4.f));
    EXPECT_FALSE(shaker.IsShaking());
    EXPECT_EQ(Hooks(), idle);
    Frame();
    EXPECT_EQ(drawnMain.back(), Vec2(3.f, 4.f));
}

TEST_F(ShakerTest, ShakeRunsOnTheWallClockNotGameTime) {
    CameraShaker shaker(main);
    shaker.StartNewShake(Steady(0.5f, 0.3f));
    // Stops game time. The 0.3 s shake must still be running after 0.2 s and be over after 0.4.
    engine.SetTimeScale(0.f);
    Frame(0.2);
    EXPECT_TRUE(shaker.IsShaking());
    Frame(0.2);
    EXPECT_FALSE(shaker.IsShaking());
    EXPECT_EQ(drawnMain.back(), Vec2(3.f, 4.f));
}

TEST_F(ShakerTest, NewShakeReplacesTheRunningOneAndRestartsTime) {
    CameraShaker shaker(main);
    shaker.StartNewShake(Steady(0.5f));
    Frame(0.8);
    shaker.StartNewShake(Steady(-1.f));
    EXPECT_NEAR(shaker.ShakeProgress(), 0.f, 1e-6f);
    // Had time run on from the first start, 0.8 + 0.5 = 1.3 s would be past the 1 s duration and
    // the camera back at 3; instead it draws at 3 - 1 = 2.
    Frame(0.5);
    EXPECT_EQ(drawnMain.back(), Vec2(2.f, 4.f));
    Frame(0.4);  // 1.3 s after the first start, 0.9 s into the second
    EXPECT_TRUE(shaker.IsShaking());
}

TEST_F(ShakerTest, CameraSpaceTurnsWithTheCamera) {
    main.GetObject().SetRotation(90.f);
    CameraShaker shaker(main);
    shaker.StartNewShake(Steady(0.5f, 1.f, CameraShakePreset::Space::Camera));
    // Read directly, without a frame. The argument is progress, and a turn of 90 degrees takes the
    // offset (0.5, 0) to (0, 0.5).
    Vec3 v = shaker.GetShakeVector(0.5f);
    EXPECT_NEAR(v.x, 0.f, 1e-6f);
    EXPECT_NEAR(v.y, 0.5f, 1e-6f);
    shaker.StartNewShake(Steady(0.5f, 1.f, CameraShakePreset::Space::World));
    EXPECT_EQ(shaker.GetShakeVector(0.5f), Vec3(0.5f, 0.f, 0.f));
}

TEST_F(ShakerTest, DisposedDuringAShakeLeavesNoHooks) {
    size_t idle = Hooks();
    {
        auto shaker = std::make_unique<CameraShaker>(main);
        shaker->StartNewShake(Steady(0.5f));
        Frame();
        ASSERT_EQ(drawnMain.back(), Vec2(3.5f, 4.f));
        // Dispose comes in mid-shake and the destructor still follows at the end of the block; the
        // two together must leave the hook count at its idle value.
        shaker->Dispose();
        EXPECT_EQ(Hooks(), idle);
        EXPECT_FALSE(shaker->IsShaking());
        Frame();
        EXPECT_EQ(drawnMain.back(), Vec2(3.f, 4.f));
    }
    // Gone altogether while shaking: nothing is left to call.
    auto shaker = std::make_unique<CameraShaker>(main);
    shaker->StartNewShake(Steady(0.5f));
    shaker.reset();
    EXPECT_EQ(Hooks(), idle);
    Frame();
    EXPECT_EQ(drawnMain.back(), Vec2(3.f, 4.f));
}

TEST_F(ShakerTest, NamedShakesFromTheDeathAndTheUser) {
    CameraShaker shaker(main);
    shaker.Shake("death");
    EXPECT_TRUE(shaker.IsShaking());
    Frame(0.05);
    // Only some offset is asked for, not its size, since the named preset decides that.
    EXPECT_NE(drawnMain.back(), Vec2(3.f, 4.f));
    Frame(0.5);
    EXPECT_FALSE(shaker.IsShaking());

    auto errors = engine.GetLog().Count(engine::LogKind::Error);
    // An unknown name logs one error and starts nothing.
    shaker.Shake("no such shake");
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), errors + 1);
    EXPECT_FALSE(shaker.IsShaking());

    auto& user = scene.CreateObject("Shake button").Add<CameraShakerUser>(Steady(0.25f));
    // The user holds the preset and the shaker does the work: ShakeCamera starts the one on the
    // other, giving 3 + 0.25.
    user.SetShaker(&shaker);
    user.ShakeCamera();
    Frame();
    EXPECT_EQ(drawnMain.back(), Vec2(3.25f, 4.f));
}

TEST(CameraShakePresetTest, WobbleIsRepeatableAndDiesAway) {
    auto a = CameraShakePreset::Wobble(0.5f, {0.3f, 0.2f}, 10.f, 7);
    auto b = CameraShakePreset::Wobble(0.5f, {0.3f, 0.2f}, 10.f, 7);
    float biggest = 0.f;
    // Samples progress from 0 to 1 in steps of 0.05, both ends included.
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.f;
        EXPECT_EQ(a.GetShakeVector(t), b.GetShakeVector(t));
        Vec3 v = a.GetShakeVector(t);
        EXPECT_LE(std::abs(v.x), 0.3f + 1e-4f);
        EXPECT_LE(std::abs(v.y), 0.2f + 1e-4f);
        biggest = std::max(biggest, std::abs(v.x) + std::abs(v.y));
    }
    // A wobble of all zeros would pass the limits above, so some real movement is required.
    EXPECT_GT(biggest, 0.05f);
    // The offset has died away at progress 1, so the camera does not jump when the shake stops.
    EXPECT_NEAR(glm::length(a.GetShakeVector(1.f)), 0.f, 1e-6f);
}

}  // namespace
}  // namespace Lumiro::Effects
