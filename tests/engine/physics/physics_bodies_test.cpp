/*
 * Runs small physics scenes through a shared fixture and checks where bodies end up, how fast they
 * move and when they sleep. Most tests build objects with colliders and rigidbodies, advance the
 * world with Step, then read the result back through the object's transform, the body or a point
 * query. One Step here is 0.02 s, and the expected numbers follow from that. Two tests drive whole
 * frames themselves instead: one samples positions while drawing, the other builds private engines
 * to compare seeded runs.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "physics_fixture.h"

namespace engine::testing_physics {
namespace {

using PhysicsBodies = PhysicsFixture;

TEST_F(PhysicsBodies, DynamicBodiesFallRestAndAnswerForcesAndImpulses) {
    Ground("ground", {0.f, 0.f}, {20.f, 1.f});
    Object& box = DynamicBox("box", {0.f, 3.f}, Vec2(1.f), {.mass = 2.f});
    auto& rb = *box.Get<Rigidbody>();
    Step();
    EXPECT_LT(box.Position2().y, 3.f);  // the object follows the body
    EXPECT_NEAR(rb.Velocity().y, -9.81f * 0.02f, 1e-4f);
    // The floor's top is at 0.5 and the box's half height is 0.5, so it rests with its centre at
    // 1. It must be asleep here for the impulse below to show that it wakes a body.
    Step(100);
    EXPECT_NEAR(box.Position2().y, 1.f, 0.03f);
    EXPECT_TRUE(rb.IsSleeping());

    rb.AddImpulse({4.f, 0.f});  // 4 / mass 2: 2 units per second at once
    EXPECT_NEAR(rb.Velocity().x, 2.f, 1e-5f);
    EXPECT_FALSE(rb.IsSleeping());
    // Gravity, floor contact and leftover speed are all removed, so the force alone decides the
    // velocity: 100 / 2 * 0.02 = 1.
    rb.SetGravityScale(0.f);
    rb.SetPosition({0.f, 10.f});
    rb.SetVelocity({0.f, 0.f});
    rb.AddForce({0.f, 100.f});  // a push for one step: dv = F / m * dt
    Step();
    EXPECT_NEAR(rb.Velocity().y, 100.f / 2.f * 0.02f, 1e-4f);
    Step();
    EXPECT_NEAR(rb.Velocity().y, 1.f, 1e-4f);  // forces last one step

    // Bounciness sends a ball back up; without gravity nothing falls.
    Object& ball = Make("ball", {5.f, 3.f});
    ball.Add<CircleCollider>(0.25f, ColliderSettings{.bounciness = 0.9f});
    auto& ballBody = ball.Add<Rigidbody>();
    float lowest = 3.f, risen = 0.f;
    for (int i = 0; i < 80; ++i) {
        Step();
        lowest = std::min(lowest, ball.Position2().y);
        // Measured from the lowest point so far, which is updated first, so falling counts as 0
        // and only a rebound adds height. The ball drops 2.25 to its rest height of 0.75; keeping
        // 0.9 of its speed would return 0.81 of that, about 1.8.
        risen = std::max(risen, ball.Position2().y - lowest);
    }
    EXPECT_GT(risen, 1.5f);
    physics.SetGravity({0.f, 0.f});
    EXPECT_EQ(physics.Gravity(), Vec2(0.f));
    ballBody.SetVelocity({0.f, 0.f});
    float y = ball.Position2().y;
    Step(10);
    EXPECT_NEAR(ball.Position2().y, y, 1e-4f);
}

TEST_F(PhysicsBodies, MovingAnObjectMovesItsCollidersWithScaleAndMirror) {
    Object& wall = Ground("wall", {0.f, 0.f}, {1.f, 1.f});
    wall.Get<BoxCollider>()->SetOffset({1.f, 0.f});
    EXPECT_EQ(physics.OverlapPoint({1.f, 0.f}).size(), 1u);
    wall.SetPosition(Vec2(10.f, 0.f));
    wall.SetLocalScale(Vec2(-2.f, 1.f));  // mirrored and twice as wide: the offset flips to the left
    // Queries see the move at once, without waiting for a step.
    EXPECT_TRUE(physics.OverlapPoint({1.f, 0.f}).empty());
    // The offset of 1 scaled by -2 puts the centre at 10 - 2 = 8, and the doubled width spans 7 to
    // 9. The probes at 7.1 and 6.9 straddle the left edge.
    EXPECT_EQ(physics.OverlapPoint({8.f, 0.f}).size(), 1u);
    EXPECT_EQ(physics.OverlapPoint({7.1f, 0.f}).size(), 1u);
    EXPECT_TRUE(physics.OverlapPoint({6.9f, 0.f}).empty());
    Rect bounds = wall.Get<BoxCollider>()->Bounds();
    EXPECT_NEAR(bounds.min.x, 7.f, 0.02f);
    EXPECT_NEAR(bounds.max.x, 9.f, 0.02f);

    // A parent's rotation carries a child collider too.
    Object& arm = Make("arm", {0.f, 20.f});
    Object& hand = arm.CreateChild("hand");
    hand.SetLocalPosition(Vec3(2.f, 0.f, 0.f));
    hand.Add<CircleCollider>(0.5f);
    arm.SetLocalRotation(90.f);
    // A quarter turn takes the local (2, 0) to (0, 2), which added to the arm's (0, 20) gives (0,
    // 22).
    EXPECT_EQ(physics.OverlapPoint({0.f, 22.f}).size(), 1u);
    EXPECT_TRUE(physics.OverlapPoint({2.f, 20.f}).empty());
}

TEST_F(PhysicsBodies, ChildCollidersMoveWithTheRigidbodyAndBecomeStaticWithoutIt) {
    Object& cart = Make("cart", {0.f, 5.f});
    // The body has no collider on its own object; it takes the one on the child. Without gravity
    // or rotation the wheel stays exactly one unit to the right.
    auto& rb = cart.Add<Rigidbody>(RigidbodySettings{.gravityScale = 0.f, .fixedRotation = true});
    Object& wheel = cart.CreateChild("wheel");
    wheel.SetLocalPosition(Vec3(1.f, 0.f, 0.f));
    auto& circle = wheel.Add<CircleCollider>(0.25f);
    EXPECT_EQ(circle.AttachedRigidbody(), &rb);
    EXPECT_EQ(rb.AttachedColliders(), (std::vector<Collider*>{&circle}));
    rb.SetVelocity({5.f, 0.f});
    Step(10);
    EXPECT_NEAR(cart.Position2().x, 1.f, 1e-4f);
    EXPECT_NEAR(wheel.Position2().x, 2.f, 1e-4f);
    EXPECT_EQ(physics.OverlapPoint({2.f, 5.f}).size(), 1u);

    // Destruction waits for the end of the frame, so the next Step still moves the cart by 5 *
    // 0.02 = 0.1, from 1 to 1.1. The collider outlives the body and stays in the simulation.
    rb.Destroy();
    Step();
    EXPECT_EQ(circle.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(circle.InSimulation());
    Step(10);
    EXPECT_NEAR(cart.Position2().x, 1.1f, 1e-4f);  // stopped where its last step left it
    EXPECT_EQ(physics.OverlapPoint(wheel.Position2()).size(), 1u);
}

TEST_F(PhysicsBodies, KinematicPlatformMovedWithMovePositionCarriesWhatStandsOnIt) {
    Object& platform = Make("platform", {0.f, 0.f});
    platform.Add<BoxCollider>(Vec2(6.f, 0.5f));
    auto& rb = platform.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic});
    Object& box = DynamicBox("box", {0.f, 0.76f}, Vec2(0.5f), {.fixedRotation = true});
    box.Get<BoxCollider>()->SetFriction(1.f);
    Step(20);
    float start = box.Position2().x;
    for (int i = 1; i <= 50; ++i) {
        // The target is absolute and has to be set again before each step, since the velocity it
        // lends lasts for one step. Counting from 1 makes the first step move too, and 50 * 0.02
        // ends at 1.
        rb.MovePosition({0.02f * static_cast<float>(i), 0.f});  // one unit per second
        Step();
    }
    EXPECT_NEAR(platform.Position2().x, 1.f, 1e-4f);
    // Friction brings it up to the platform's speed within a few steps; then it rides along.
    EXPECT_NEAR(box.Get<Rigidbody>()->Velocity().x, 1.f, 0.02f);
    // The platform travels 1; the remaining 0.15 allows for slipping while the box gets up to
    // speed.
    EXPECT_GT(box.Position2().x - start, 0.85f);
    EXPECT_NEAR(box.Position2().y, 0.5f, 0.03f);
}

TEST_F(PhysicsBodies, InterpolatedBodiesAreDrawnBetweenStepsAndSimulatedOtherwise) {
    Object& box = Make("box", {0.f, 0.f});
    box.Add<BoxCollider>();
    auto& rb = box.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic, .interpolate = true});
    Object& plain = Make("plain", {0.f, 5.f});
    plain.Add<BoxCollider>();
    auto& plainRb = plain.Add<Rigidbody>(RigidbodySettings{.type = BodyType::Kinematic});
    rb.SetVelocity({1.f, 0.f});
    plainRb.SetVelocity({1.f, 0.f});
    std::vector<float> drawn, drawnPlain;
    // The handler stays connected after the loop, so the later Step adds samples as well; the
    // count of 8 has to be checked before that.
    engine.Rendering.Connect([&] {
        drawn.push_back(box.Position2().x);
        drawnPlain.push_back(plain.Position2().x);
    });
    // Frames of 0.005 s: a step every fourth frame; drawing runs a quarter step apart.
    for (int i = 0; i < 8; ++i) {
        clock.Advance(0.005);
        engine.RunFrame(0.005);
        EXPECT_FLOAT_EQ(box.Position2().x, rb.Position().x);  // outside drawing: the simulated pose
    }
    ASSERT_EQ(drawn.size(), 8u);
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_GE(drawn[i], drawn[i - 1]);
    EXPECT_LT(drawn[4], 0.02f);  // one step done, drawn a step behind and easing in
    // Between steps the drawn position advances by speed times frame time, 1 * 0.005, while the
    // plain body shows the same pose in both frames.
    EXPECT_NEAR(drawn[5] - drawn[4], 0.005f, 1e-4f);
    EXPECT_NEAR(drawnPlain[5], drawnPlain[4], 1e-6f);  // without interpolation it jumps at each step
    EXPECT_NEAR(rb.Position().x, 0.04f, 1e-5f);

    // A teleport during the frame is kept and not smeared.
    box.SetPosition(Vec2(10.f, 0.f));
    Step();
    EXPECT_NEAR(box.Position2().x, 10.02f, 1e-4f);
    // The teleport is followed by one step of 0.02, so the drawn value must lie between 10 and
    // 10.02. Blending from the old position near 0.04 would land far below.
    EXPECT_NEAR(drawn.back(), 10.f, 0.021f);
}

TEST_F(PhysicsBodies, SleepingBodiesWakeWhenWhatCarriesThemMovesOrGoes) {
    Object& platform = Ground("platform", {0.f, 0.f}, {4.f, 0.5f});
    Object& box = DynamicBox("box", {0.f, 0.76f}, Vec2(1.f));
    auto& rb = *box.Get<Rigidbody>();
    Step(60);
    ASSERT_TRUE(rb.IsSleeping());
    platform.SetPosition(Vec2(0.f, -1.f));  // a static collider moved by its transform
    Step(40);
    // The platform's top is now at -0.75, so the box of half height 0.5 comes to rest near -0.25.
    // Had it stayed asleep, it would still hang near 0.75.
    EXPECT_NEAR(box.Position2().y, -0.24f, 0.03f);
    Step(60);
    ASSERT_TRUE(rb.IsSleeping());
    platform.Get<BoxCollider>()->SetEnabled(false);
    // Free fall over 20 steps (0.4 s) covers about 0.8, from -0.25 to just under -1, so the box
    // has to wake practically at once to pass.
    Step(20);
    EXPECT_LT(box.Position2().y, -1.f);
}

TEST_F(PhysicsBodies, ABodyParentedUnderAMovingObjectIsCarriedAlong) {
    Object& carrier = Make("carrier", {0.f, 0.f});
    carrier.Add<BoxCollider>(Vec2(4.f, 0.5f));
    Object& cat = DynamicBox("cat", {0.f, 0.76f}, Vec2(0.5f), {.fixedRotation = true});
    Step(30);
    // From here the parent's transform moves the cat: 50 moves of 0.04 add up to 2, with no slip
    // as there would be with friction alone.
    cat.SetParent(&carrier);
    for (int i = 0; i < 50; ++i) {
        carrier.SetPosition(carrier.Position2() + Vec2(0.04f, 0.f));
        Step();
    }
    EXPECT_NEAR(cat.Position2().x, 2.f, 0.01f);
    EXPECT_NEAR(cat.Position2().y, 0.5f, 0.03f);
    // Unparenting has to come before the carrier moves, or the cat would be taken along. The
    // carrier then spans -7 to -3, leaving nothing beneath the cat at x = 2.
    cat.SetParent(nullptr);
    carrier.SetPosition(Vec2(-5.f, 0.f));
    Step(30);
    EXPECT_LT(cat.Position2().y, 0.f);  // left in the air, it falls
}

TEST_F(PhysicsBodies, ASeededSimulationEndsInTheSameStateTwice) {
    // Each run owns its clock and engine, so no state passes from one to the next. The results are
    // copied out as plain floats because the body pointers die with the engine.
    auto run = [](std::uint64_t seed) {
        SimulatedClock clock;
        Engine engine(clock, {.seed = seed});
        Scene& scene = engine.GetWorld().ActiveScene();
        scene.CreateObject("floor").Add<BoxCollider>(Vec2(30.f, 1.f));
        Object& wallL = scene.CreateObject("left");
        wallL.SetPosition(Vec2(-15.f, 5.f));
        wallL.Add<BoxCollider>(Vec2(1.f, 10.f));
        Object& wallR = scene.CreateObject("right");
        wallR.SetPosition(Vec2(15.f, 5.f));
        wallR.Add<BoxCollider>(Vec2(1.f, 10.f));
        // Placement, shapes and impulses all draw from the engine's seeded generator, so adding or
        // reordering a draw changes everything after it.
        Random& random = engine.GetRandom();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 40; ++i) {
            Object& o = scene.CreateObject("b" + std::to_string(i));
            o.SetPosition(Vec2(random.Range(-12.f, 12.f), random.Range(2.f, 12.f)));
            o.SetRotation(random.Range(0.f, 360.f));
            if (i % 2)
                o.Add<CircleCollider>(random.Range(0.2f, 0.6f));
            else
                o.Add<BoxCollider>(Vec2(random.Range(0.3f, 1.2f), random.Range(0.3f, 1.2f)));
            auto& rb = o.Add<Rigidbody>();
            rb.AddImpulse({random.Range(-2.f, 2.f), random.Range(-2.f, 2.f)});
            bodies.push_back(&rb);
        }
        for (int i = 0; i < 300; ++i) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
        std::vector<float> state;
        for (auto* rb : bodies) {
            state.push_back(rb->Position().x);
            state.push_back(rb->Position().y);
            state.push_back(rb->Rotation());
            state.push_back(rb->GetObject().Position2().x);
        }
        return state;
    };
    auto first = run(7);
    // Compared exactly, without a tolerance: the smallest drift in any of the 160 values fails.
    // The run with another seed shows that the seed really affects the outcome.
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

}  // namespace
}  // namespace engine::testing_physics
