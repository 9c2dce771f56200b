#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(SmoothDamp, FollowsTheCriticallyDampedSpringAndNeverOvershoots) {
    float value = 0.f, velocity = 0.f;
    const float dt = 1.f / 60.f;
    float previous = value;
    for (int frame = 1; frame <= 180; ++frame) {
        value = SmoothDamp(value, 1.f, velocity, 1.f, dt);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 1.f);
        previous = value;
        // A spring of smooth time T has omega = 2 / T: x(t) = 1 - (1 + omega t) e^(-omega t).
        if (frame == 60) {
            EXPECT_NEAR(value, 1.f - 3.f * std::exp(-2.f), 0.01f);
        }
    }
    EXPECT_GT(value, 0.97f);

    // Coming down towards a lower target works the same way.
    float down = 5.f, downVelocity = 0.f;
    for (int frame = 0; frame < 600; ++frame) down = SmoothDamp(down, -5.f, downVelocity, 0.2f, dt);
    EXPECT_NEAR(down, -5.f, 1e-3f);
}

TEST(SmoothDamp, MaxSpeedCapsTheMoveAndAZeroStepChangesNothing) {
    float value = 0.f, velocity = 0.f;
    for (int frame = 0; frame < 60; ++frame)
        value = SmoothDamp(value, 100.f, velocity, 0.3f, 1.f / 60.f, 2.f);
    EXPECT_LE(value, 2.05f);
    EXPECT_GT(value, 1.5f);

    velocity = 3.f;
    EXPECT_EQ(SmoothDamp(4.f, 10.f, velocity, 0.3f, 0.f), 4.f);
    EXPECT_EQ(velocity, 3.f);
    EXPECT_TRUE(std::isfinite(SmoothDamp(10.f, 10.f, velocity, 0.f, 1.f / 60.f)));
}

TEST(SmoothDamp, APointMovesStraightAndMatchesTheFloatAlongAnAxis) {
    Vec2 point{0.f}, velocity{0.f};
    float x = 0.f, xVelocity = 0.f;
    const Vec2 target{3.f, 4.f};
    for (int frame = 0; frame < 30; ++frame) {
        point = SmoothDamp(point, target, velocity, 0.4f, 1.f / 60.f);
        x = SmoothDamp(x, 5.f, xVelocity, 0.4f, 1.f / 60.f);
        // On the line from the origin to the target, as far along as the float is towards 5.
        EXPECT_NEAR(point.x * 4.f - point.y * 3.f, 0.f, 1e-4f);
        EXPECT_NEAR(glm::length(point), x, 1e-4f);
    }
    Vec2 capped{0.f}, cappedVelocity{0.f};
    for (int frame = 0; frame < 60; ++frame)
        capped = SmoothDamp(capped, Vec2(300.f, 400.f), cappedVelocity, 0.3f, 1.f / 60.f, 1.f);
    EXPECT_LE(glm::length(capped), 1.05f);
}

}  // namespace
}  // namespace engine
