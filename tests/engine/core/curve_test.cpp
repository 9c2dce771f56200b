/*
 * Evaluates Curve between, on and outside its keys and compares the results with values of the
 * cubic worked out by hand. The cases cover flat, sloped and stepped tangents, the ready-made
 * curves, and key lists that are empty, single or unsorted.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Curve, FlatTangentsGiveTheSmoothStepBetweenKeysAndClampOutside) {
    // An envelope that rises to full strength at 0.3 and fades out by 1.
    Curve envelope{{0.f, 0.5f}, {0.3f, 1.f}, {1.f, 0.f}};
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {
        {-1.f, 0.5f},
        {0.f, 0.5f},
        {0.15f, 0.75f},
        {0.3f, 1.f},
        {0.65f, 0.5f},
        {1.f, 0.f},
        {3.f, 0.f},
        // s = 0.25 in the second piece: 1 - (3 s^2 - 2 s^3) = 1 - 0.15625
        {0.475f, 0.84375f},
    };
    for (const auto& c : cases) EXPECT_NEAR(envelope(c.time), c.expected, 1e-5f) << c.time;
}

TEST(Curve, TangentsAreTheSlopesAtTheKeys) {
    Curve curve{{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, -1.f, 0.f}};
    // A difference over a step h misses the true slope by an amount of order h, hence the looser
    // tolerance. The 2 is the slope leaving the first key, the -1 the slope arriving at the
    // second.
    float h = 1e-3f;
    EXPECT_NEAR((curve(h) - curve(0.f)) / h, 2.f, 1e-2f);
    EXPECT_NEAR((curve(1.f) - curve(1.f - h)) / h, -1.f, 1e-2f);

    Curve line = Curve::Linear(0.f, 1.f, 2.f, 5.f);
    for (float t = 0.f; t <= 2.f; t += 0.25f) EXPECT_NEAR(line(t), 1.f + 2.f * t, 1e-5f);
    EXPECT_NEAR(Curve::Constant(0.f, 1.f, 2.f)(0.4f), 2.f, 1e-6f);
    EXPECT_NEAR(Curve::EaseInOut(0.f, 0.f, 1.f, 10.f)(0.5f), 5.f, 1e-5f);
}

TEST(Curve, AnInfiniteTangentHoldsTheValueUntilTheNextKey) {
    // The step belongs to the tangent leaving the first key. The new value counts from time 1
    // itself, and the next piece is smooth again.
    Curve steps{{0.f, 1.f, 0.f, Curve::Stepped}, {1.f, 2.f, 0.f, 0.f}, {2.f, 3.f}};
    EXPECT_EQ(steps(0.99f), 1.f);
    EXPECT_EQ(steps(1.f), 2.f);
    EXPECT_GT(steps(1.5f), 2.f);
}

TEST(Curve, KeysAreSortedAndFewKeysAreHandled) {
    EXPECT_EQ(Curve{}(0.5f), 0.f);
    EXPECT_EQ((Curve{{2.f, 7.f}})(-5.f), 7.f);
    EXPECT_EQ((Curve{{2.f, 7.f}})(5.f), 7.f);

    Curve unsorted{{1.f, 10.f}, {0.f, 0.f}};
    EXPECT_EQ(unsorted.StartTime(), 0.f);
    EXPECT_EQ(unsorted.EndTime(), 1.f);
    EXPECT_NEAR(unsorted(0.5f), 5.f, 1e-5f);

    Curve curve{{0.f, 0.f}, {1.f, 1.f}};
    // AddKey returns the index at which the key lands in time order: 0.5 goes between the two
    // keys, 9 behind all three.
    EXPECT_EQ(curve.AddKey({0.5f, 4.f}), 1u);
    EXPECT_EQ(curve.AddKey({9.f, 4.f}), 3u);
    EXPECT_EQ(curve(0.5f), 4.f);
    EXPECT_EQ(curve.Keys().size(), 4u);
}

}  // namespace
}  // namespace engine
