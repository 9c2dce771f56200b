#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "character_fixture.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/character/character_body.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/sensing/touches_detector_2d.h"

namespace Lumiro::Character::testing {
namespace {

/// The cat on a long floor whose top is at y 0.
struct MovementFixture : CharacterFixture {
    ScriptedInput input;
    engine::Object* cat = nullptr;

    CharacterMovement& Movement() const { return *cat->Get<CharacterMovement>(); }
    engine::Rigidbody& Body() const { return *cat->Get<engine::Rigidbody>(); }
    engine::Vec2 At() const { return cat->Position2(); }

    void MakeCat(engine::Vec2 at = {0.f, 0.f}, CharacterBodySettings settings = {}) {
        cat = &scene.CreateObject("cat");
        cat->SetPosition(at);
        BuildCharacterBody(*cat, settings);
        Movement().SetInputProvider(&input);
    }
    void Floor(float from = -50.f, float to = 150.f) {
        Box("floor", {(from + to) * 0.5f, -0.5f}, {to - from, 1.f});
    }
    void Settle() {
        input.Set(0.f, false);
        Run(0.3);
    }

    struct Arc {
        float height = 0.f;  ///< Highest point of the feet above the take-off.
        float reach = 0.f;   ///< Horizontal distance from take-off to landing.
        double air = 0.0;    ///< Seconds off the ground.
    };
    /// Presses jump (running right at `force`) for `hold` seconds and follows the arc until the landing.
    Arc Jump(double hold, float force = 0.f) {
        engine::Vec2 start = At();
        Arc arc;
        input.force = force;
        input.jump = true;
        double t = 0.0;
        bool left = false;
        for (int i = 0; i < static_cast<int>(3.0 * fps); ++i) {
            Frame();
            t += 1.0 / fps;
            if (t >= hold) input.jump = false;
            arc.height = std::max(arc.height, At().y - start.y);
            if (At().y > start.y + 0.05f) left = true;
            if (left && Movement().IsGrounded()) break;
        }
        arc.air = t;
        arc.reach = At().x - start.x;
        input.Set(0.f, false);
        Run(0.2);
        return arc;
    }
};

using CharacterMovementTest = MovementFixture;

TEST_F(CharacterMovementTest, RunsAtFullSpeedFromTheFirstStepAndStopsAtOnce) {
    Floor();
    MakeCat();
    Settle();
    const float speed = Movement().GetSettings().speed;
    const float restY = At().y;
    EXPECT_NEAR(restY, 0.f, 0.02f);  // the shapes' skin keeps the cat a hair above the floor
    input.force = 1.f;
    Frames(2);
    EXPECT_FLOAT_EQ(Body().Velocity().x, speed);
    float x0 = At().x;
    Run(1.0);
    EXPECT_NEAR(At().x - x0, speed * 1.f, 0.2f);
    EXPECT_NEAR(At().y, restY, 0.001f);  // ran flat on the floor
    input.force = -0.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(Body().Velocity().x, -speed * 0.5f);
    input.force = 0.f;
    Frames(2);
    EXPECT_FLOAT_EQ(Body().Velocity().x, 0.f);
}

TEST_F(CharacterMovementTest, AHeldJumpGoesHigherThanATapAndBothAreTheSameAtEveryFrameRate) {
    std::vector<Arc> taps, fulls;
    for (double rate : {30.0, 60.0, 144.0}) {
        fps = rate;
        if (!cat) {
            Floor();
            MakeCat();
        }
        Settle();
        taps.push_back(Jump(0.0));
        fulls.push_back(Jump(1.0, 1.f));
    }
    for (size_t i = 0; i < taps.size(); ++i) {
        EXPECT_GT(taps[i].height, 0.7f);
        EXPECT_GT(fulls[i].height, taps[i].height * 2.5f) << "variable jump at rate " << i;
        EXPECT_NEAR(fulls[i].height, fulls[0].height, 0.15f);
        EXPECT_NEAR(taps[i].height, taps[0].height, 0.25f);
    }
    // The tuned jump: a tall cat-and-a-half tap, a leap of more than three bodies, quick in the air.
    EXPECT_NEAR(fulls[1].height, 3.2f, 0.3f);
    EXPECT_LT(fulls[1].air, 0.95);
    EXPECT_GT(fulls[1].reach, 5.5f);
    std::printf("[ jump ] tap %.2f high; full %.2f high, %.2f far, %.2f s in the air\n", taps[1].height,
                fulls[1].height, fulls[1].reach, fulls[1].air);
    // The nominal heights the level designer reads are of the right size.
    EXPECT_GT(Movement().MaxJumpHeight(), Movement().MinJumpHeight() * 2.5f);
}

TEST_F(CharacterMovementTest, ReleasingEarlyImposesOneMandatorySampleThenLetsGo) {
    Floor();
    MakeCat();
    Settle();
    fps = 50.0;  // one physics step a frame
    const auto& s = Movement().GetSettings();
    input.jump = true;
    Frame();  // sampled
    Frame();  // the jump starts and imposes its first sample
    EXPECT_TRUE(Movement().IsJumpStarted());
    input.jump = false;
    Frame();  // released: sampled
    Frame();  // the mandatory sample
    float expected =
        s.jumpForceApplyingCurve.Evaluate(s.mandatoryJumpForceDuration / s.applyJumpForceDuration) *
        s.jumpForce;
    EXPECT_FALSE(Movement().IsJumpStarted());
    // The body moved one step under gravity since the speed was imposed.
    float gravityStep = 9.81f * Body().GravityScale() * 0.02f;
    EXPECT_NEAR(Body().Velocity().y, expected - gravityStep, 0.05f);
}

TEST_F(CharacterMovementTest, APressShortlyBeforeLandingJumpsOnLandingAndALateOneDoesNot) {
    struct Case {
        double pressBeforeLanding;
        bool jumps;
    };
    for (Case c : {Case{0.1, true}, Case{0.35, false}}) {
        Floor();
        MakeCat({0.f, 4.f});
        // Fall from 4 units: find when the cat lands, then replay pressing jump that much earlier.
        double landing = 0.0;
        for (int i = 0; i < 300 && !Movement().IsGrounded(); ++i) {
            Frame();
            landing += 1.0 / fps;
        }
        cat->Destroy();
        Frame();
        MakeCat({0.f, 4.f});
        double t = 0.0;
        bool jumped = false;
        for (int i = 0; i < 200; ++i) {
            input.jump = t >= landing - c.pressBeforeLanding && t < landing - c.pressBeforeLanding + 0.05;
            Frame();
            t += 1.0 / fps;
            if (t > landing + 0.1 && At().y > 0.3f) jumped = true;
        }
        EXPECT_EQ(jumped, c.jumps) << "pressed " << c.pressBeforeLanding << " s before landing";
        cat->Destroy();
        scene.Find("floor")->Destroy();
        Frame();
    }
}

TEST_F(CharacterMovementTest, CoyoteTimeForgivesALatePressAfterRunningOffALedge) {
    struct Case {
        double pressAfterLeaving;
        bool jumps;
    };
    for (Case c : {Case{0.04, true}, Case{0.25, false}}) {
        // A ledge ending at x 2, a floor far below it.
        Box("ledge", {-3.f, -0.5f}, {10.f, 1.f});
        Box("pit floor", {10.f, -10.5f}, {20.f, 1.f});
        MakeCat({0.f, 0.f});
        Settle();
        input.force = 1.f;
        // Run until the ground probe no longer finds the ledge.
        ASSERT_TRUE(RunUntil([&] { return !Movement().IsGrounded(); }, 2.0));
        Run(c.pressAfterLeaving);
        input.jump = true;
        float yBefore = At().y;
        Run(0.15);
        bool rose = At().y > yBefore + 0.3f;
        EXPECT_EQ(rose, c.jumps) << "pressed " << c.pressAfterLeaving << " s after leaving the ledge";
        for (auto* root : {scene.Find("ledge"), scene.Find("pit floor"), cat}) root->Destroy();
        input.Set(0.f, false);
        Frame();
    }
}

TEST_F(CharacterMovementTest, PressingIntoAWallInTheAirNeverHoldsTheCat) {
    Floor();
    Box("wall", {2.f, 3.f}, {1.f, 6.f});  // its left face at x 1.5
    MakeCat({0.f, 0.f});
    Settle();
    Arc free = Jump(1.0);
    // The same jump while pushing into the wall all the way up and down.
    input.force = 1.f;
    Run(0.5);
    ASSERT_GT(At().x, 1.0f);  // against the wall
    Arc walled = Jump(1.0, 1.f);
    EXPECT_NEAR(walled.height, free.height, 0.1f);
    EXPECT_NEAR(walled.air, free.air, 0.05);
    // Mid-air against the wall the cat never hangs: it falls in every step.
    fps = 50.0;
    input.Set(1.f, true);
    Run(0.4);
    input.jump = false;
    Run(0.3);
    int hung = 0;
    for (int i = 0; i < 30 && !Movement().IsGrounded(); ++i) {
        float y = At().y;
        Frame();
        if (At().y >= y && !Movement().IsGrounded()) ++hung;
    }
    EXPECT_EQ(hung, 0);
}

TEST_F(CharacterMovementTest, RunningOverAbuttingFloorBoxesNeverSnagsOrHops) {
    for (int i = 0; i < 40; ++i) Box("tile" + std::to_string(i), {static_cast<float>(i), -0.5f}, {1.f, 1.f});
    fps = 50.0;  // a physics step every frame, so that every frame moves
    MakeCat({1.f, 0.f});
    Settle();
    const float restY = At().y;
    int crossings = 0, snags = 0, hops = 0;
    // Back and forth at many speeds, so the corners meet the seams at many phases.
    for (int pass = 0; pass < 12; ++pass) {
        float direction = pass % 2 == 0 ? 1.f : -1.f;
        input.force = direction * (0.3f + 0.07f * static_cast<float>(pass));
        float speed = std::abs(input.force) * Movement().GetSettings().speed;
        for (int i = 0; i < 2000; ++i) {
            float x = At().x;
            if ((direction > 0.f && x > 37.f) || (direction < 0.f && x < 1.f)) break;
            Frame();
            if (std::floor(At().x - 0.5f) != std::floor(x - 0.5f)) ++crossings;
            if (std::abs(At().x - x) < speed * 0.02f * 0.98f) ++snags;
            if (std::abs(At().y - restY) > 0.002f) ++hops;
        }
    }
    EXPECT_GT(crossings, 300);
    EXPECT_EQ(snags, 0);
    EXPECT_EQ(hops, 0);
}

TEST_F(CharacterMovementTest, OnASlopeTheCatStandsStillAndRunsUpAtItsSpeed) {
    for (float degrees : {10.f, 30.f}) {
        engine::Object& slope = Box("slope", {0.f, -0.5f}, {30.f, 1.f});
        slope.SetRotation(degrees);
        MakeCat({0.f, 0.5f});
        Settle();
        engine::Vec2 rest = At();
        Run(2.0);
        EXPECT_NEAR(glm::distance(At(), rest), 0.f, 0.01f) << degrees << " degrees: crept while standing";
        input.force = 1.f;
        Run(1.0);
        EXPECT_GT(At().x - rest.x, Movement().GetSettings().speed * 0.85f) << degrees;
        EXPECT_TRUE(Movement().CharacterOnGround());
        slope.Destroy();
        cat->Destroy();
        input.Set(0.f, false);
        Frame();
    }
}

TEST_F(CharacterMovementTest, TheManualFlagTakesTheControlsAwayUntilCleared) {
    Floor();
    MakeCat();
    Settle();
    const engine::Vec2 rest = At();
    Movement().DeactivateCharacterMovementControl(true, engine::BodyType::Kinematic, true);
    input.Set(1.f, true);
    Run(0.5);
    EXPECT_NEAR(At().x, rest.x, 1e-4f);
    EXPECT_NEAR(At().y, rest.y, 1e-4f);
    EXPECT_FALSE(Movement().IsJumpStarted());
    Movement().DeactivateCharacterMovementControl(false, engine::BodyType::Kinematic, false);
    input.jump = false;
    Run(0.1);
    EXPECT_TRUE(Body().IsDynamic());  // the first step with controls turns the body dynamic
    EXPECT_GT(At().x, 0.3f);
}

TEST_F(CharacterMovementTest, ASpringboardLaunchFreesTheControlsOnlyAtATouchAfterTheMinimumTime) {
    Floor();
    MakeCat();
    Settle();
    Movement().DeactivateControlsUntilFirstTouch(0.3f);
    Body().AddImpulse({3.f, 0.f});
    input.force = -1.f;
    Run(0.2);
    EXPECT_TRUE(Movement().IsControlsDeactivated());  // touching the floor, but too soon
    EXPECT_GT(Body().Velocity().x, 0.f);              // the launch's own speed, not the input's
    Run(0.2);
    EXPECT_FALSE(Movement().IsControlsDeactivated());
    EXPECT_FLOAT_EQ(Body().Velocity().x, -Movement().GetSettings().speed);
    // A press on the ground still jumps while launched (the jump then waits for the controls).
    Movement().DeactivateControlsUntilFirstTouch();
    input.Set(0.f, true);
    Run(0.1);
    EXPECT_TRUE(Movement().IsJumpStarted());
}

TEST_F(CharacterMovementTest, FallsAreCappedAndAHeadBumpEndsTheJump) {
    Floor();
    Box("ceiling", {0.f, 2.f}, {4.f, 0.2f});  // its underside at 1.9: one unit above the cat's head
    MakeCat({6.f, 40.f});
    Run(1.5);
    // Capped before the step; the step itself adds one step of gravity.
    const float gravityStep = 9.81f * Body().GravityScale() * 0.02f;
    EXPECT_NEAR(Body().Velocity().y, -Movement().GetSettings().maxFallingSpeedLimit - gravityStep, 0.01f);
    Movement().ResetFallingSpeedLimit();
    Run(0.3);
    EXPECT_LT(Body().Velocity().y, -Movement().GetSettings().maxFallingSpeedLimit - 5.f);
    cat->Destroy();
    Frame();
    MakeCat({0.f, 0.f});
    Settle();
    input.jump = true;
    ASSERT_TRUE(RunUntil([&] { return Movement().IsJumpStarted(); }, 0.2));
    ASSERT_TRUE(RunUntil([&] { return !Movement().IsJumpStarted(); }, 0.5));
    EXPECT_LT(At().y, 1.1f);  // stopped under the ceiling, held button or not
    EXPECT_LE(Body().Velocity().y, 0.5f);
}

}  // namespace
}  // namespace Lumiro::Character::testing
