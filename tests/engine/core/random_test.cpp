/*
 * Checks the random generator through its public calls. Two generators built on one seed serve as
 * each other's reference, while large samples and fixed bounds test the number ranges. The seeds
 * are fixed, so a failure shows up again on the next run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {
namespace {

TEST(Random, ASeedGivesTheSameSequenceAndReseedingRestartsIt) {
    Random a(2024), b(2024), other(2025);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.Next());
        EXPECT_EQ(first.back(), b.Next());
    }
    int same = 0;
    // Two unrelated 32-bit sequences hardly ever agree at one position, so under three matches in
    // 100 leaves ample room.
    for (int i = 0; i < 100; ++i) same += other.Next() == first[static_cast<size_t>(i)] ? 1 : 0;
    EXPECT_LT(same, 3);
    a.Seed(2024);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), first[static_cast<size_t>(i)]);
    // Seed 0 is as good as any other.
    Random zero(0);
    std::uint32_t x = zero.Next(), y = zero.Next();
    EXPECT_NE(x, y);
}

TEST(Random, RangesHoldTheirBoundsAndCoverThem) {
    Random random(9);
    std::array<int, 6> counts{};
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 60000; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LT(v, 1.f);
        low = std::min(low, v);
        high = std::max(high, v);
        float r = random.Range(5.f, -5.f);  // a reversed range is swapped
        ASSERT_GE(r, -5.f);
        ASSERT_LE(r, 5.f);
        int n = random.Range(-2, 4);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 4);
        // Shifts the results -2 to 3 onto the indices 0 to 5.
        ++counts[static_cast<size_t>(n + 2)];
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    // 60000 draws over six values average 10000 each with a standard deviation near 91, so 500
    // allows over five deviations.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(random.Range(3, 3), 3);
    // An empty or reversed integer range gives its first argument, whereas the float overload
    // swaps its bounds.
    EXPECT_EQ(random.Range(3, 1), 3);
    EXPECT_FALSE(random.Chance(0.f));
    EXPECT_TRUE(random.Chance(1.f));
}

TEST(Random, ShuffleIsAPermutationThatRepeatsForASeed) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    Random ra(5), rb(5);
    ra.Shuffle(std::span<int>(a));
    rb.Shuffle(std::span<int>(b));
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(a, expected);
    int picked = ra.Pick(std::span<int>(a));
    EXPECT_GE(picked, 0);
    EXPECT_LT(picked, 20);
}

}  // namespace
}  // namespace engine
