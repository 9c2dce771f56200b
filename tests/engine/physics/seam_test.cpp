#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace engine::testing_physics {
namespace {

using PhysicsSeams = PhysicsFixture;

struct SeamRun {
    int crossings = 0;
    int snags = 0;  ///< Steps in which the box lost speed along the floor.
    int hops = 0;   ///< Steps in which it rose off the floor.
};

/// Drives a box, as the character is driven (horizontal speed set every step, vertical left to gravity),
/// back and forth over a floor of abutting unit tiles, at speeds from 2 to 11 units per second.
SeamRun RunOverTiles(PhysicsFixture& f) {
    constexpr int tiles = 24;
    for (int i = 0; i < tiles; ++i)
        f.Ground("tile" + std::to_string(i), {static_cast<float>(i), 0.f}, {1.f, 1.f});
    // The walls at both ends stay solid.
    f.Ground("left wall", {-1.f, 1.f}, {1.f, 3.f});
    f.Ground("right wall", {static_cast<float>(tiles), 1.f}, {1.f, 3.f});
    Object& box = f.DynamicBox("box", {1.f, 0.905f}, Vec2(0.8f), {.fixedRotation = true});
    box.Get<BoxCollider>()->SetFriction(0.f);  // as the character's: its speed is set, not rubbed off
    auto& rb = *box.Get<Rigidbody>();
    f.Step(10);
    float restY = box.Position2().y;
    SeamRun run;
    float direction = 1.f;
    for (int pass = 0; pass < 20; ++pass) {
        float speed = 2.f + static_cast<float>(pass % 10);
        for (int step = 0; step < 2000; ++step) {
            float x = box.Position2().x;
            if ((direction > 0.f && x > tiles - 2.f) || (direction < 0.f && x < 1.f)) break;
            rb.SetVelocity({direction * speed, rb.Velocity().y});
            f.Step();
            float after = box.Position2().x;
            if (std::floor(after - 0.5f) != std::floor(x - 0.5f)) ++run.crossings;  // a seam at each k + 0.5
            if (std::abs(rb.Velocity().x) < speed * 0.98f || std::abs(after - x) < speed * 0.02f * 0.98f)
                ++run.snags;
            if (box.Position2().y > restY + 0.005f || rb.Velocity().y > 0.05f) ++run.hops;
        }
        direction = -direction;
    }
    // The walls are still walls.
    rb.SetVelocity({-20.f, 0.f});
    f.Step(200);
    EXPECT_GT(box.Position2().x, -0.2f);
    return run;
}

TEST_F(PhysicsSeams, ABoxRunsOverAbuttingBoxesWithoutSnagOrHop) {
    SeamRun run = RunOverTiles(*this);
    EXPECT_GE(run.crossings, 400);
    EXPECT_EQ(run.snags, 0);
    EXPECT_EQ(run.hops, 0);
}

TEST_F(PhysicsSeams, WithoutTheCureTheSameRunSnags) {
    physics.SetSeamTolerance(0.f);
    SeamRun run = RunOverTiles(*this);
    EXPECT_GT(run.snags + run.hops, 10);
}

}  // namespace
}  // namespace engine::testing_physics
