/*
 * Checks PerlinNoise by its statistics over a grid of samples, and by its repeatability, lattice
 * values and smoothness.
 */
#include "engine/core/noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PerlinNoise, StaysInRangeAveragesAHalfAndVaries) {
    double sum = 0.0, squares = 0.0;
    float low = 1.f, high = 0.f;
    int count = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // The uneven steps keep the samples from settling on whole coordinates, where the
            // noise is 0.5 and would hide its spread.
            float v =
                PerlinNoise(static_cast<float>(i) * 0.173f - 17.f, static_cast<float>(j) * 0.191f + 3.f);
            ASSERT_GE(v, 0.f);
            ASSERT_LE(v, 1.f);
            low = std::min(low, v);
            high = std::max(high, v);
            sum += v;
            squares += v * v;
            ++count;
        }
    }
    double mean = sum / count;
    // The variance is the mean of the squares minus the square of the mean.
    double deviation = std::sqrt(squares / count - mean * mean);
    EXPECT_NEAR(mean, 0.5, 0.03);
    EXPECT_GT(deviation, 0.08);
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
}

TEST(PerlinNoise, IsDeterministicSmoothAndHalfOnTheLattice) {
    EXPECT_EQ(PerlinNoise(3.7f, -1.2f), PerlinNoise(3.7f, -1.2f));
    // Swapping the coordinates must change the value, or the pattern would be mirrored along the
    // diagonal.
    EXPECT_NE(PerlinNoise(3.7f, 0.f), PerlinNoise(0.f, 3.7f));
    for (int i = -3; i <= 3; ++i) EXPECT_FLOAT_EQ(PerlinNoise(static_cast<float>(i), 5.f), 0.5f);
    // A small step moves the value a little: the noise has no seams, also across cell borders and 0.
    for (float x = -2.f; x < 2.f; x += 0.01f) {
        // A change below 5e-3 over a step of 1e-3 bounds the slope by 5.
        float step = std::abs(PerlinNoise(x + 1e-3f, 0.37f) - PerlinNoise(x, 0.37f));
        ASSERT_LT(step, 5e-3f) << x;
    }
}

}  // namespace
}  // namespace engine
