/*
 * Runs through the Ease values to check what the curves have in common: fixed ends, clamped input,
 * mirror symmetry and names that can be read back. A table of hand-computed values then pins down
 * single curves, which the shared rules alone would not tell apart. The loops cast integers to
 * Ease and so depend on the order of the enumerators.
 */
#include "engine/core/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Holds only while InOutBounce is the last enumerator and the values run from 0 without gaps. An
// ease added behind it would escape the loops below.
constexpr int easeCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i < easeCount; ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(Evaluate(ease, 0.f), 0.f);
        EXPECT_EQ(Evaluate(ease, 1.f), 1.f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.f);
        // NaN is neither below 0 nor above 1, so a plain clamp would let it through. It has to
        // come out as 0.
        EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.f);
        // Near the ends the value is near the end value: no ease jumps at either end (Circ rises
        // steeply there: sqrt(2e-4) = 0.014).
        EXPECT_NEAR(Evaluate(ease, 1e-4f), 0.f, 0.015f);
        EXPECT_NEAR(Evaluate(ease, 1.f - 1e-4f), 1.f, 0.015f);
    }
}

TEST(Ease, KnownValuesAtTheMiddle) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Some of the sums: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, InExpo at 0.5 is 2^-5 =
    // 0.03125, and OutElastic at 0.5 is 1 + 2^-5 * 0.5 = 1.015625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},  // dips below 0
        {Ease::OutElastic, 0.5f, 1.015625f},                         // overshoots 1
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},  // the first landing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", EaseName(c.ease), c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    // From InSine on, the enumerators must stand in threes, In, Out, InOut, for the steps of 3 to
    // pick matching curves.
    for (int family = static_cast<int>(Ease::InSine); family < easeCount; family += 3) {
        auto in = static_cast<Ease>(family), out = static_cast<Ease>(family + 1),
             inOut = static_cast<Ease>(family + 2);
        SCOPED_TRACE(std::string(EaseName(in)));
        for (float t = 0.05f; t < 1.f; t += 0.1f) {
            EXPECT_NEAR(Evaluate(out, t), 1.f - Evaluate(in, 1.f - t), 1e-4f);
            // InOut is symmetric about the point (0.5, 0.5): InOutCubic gives 0.0625 at 0.25 and
            // 0.9375 at 0.75.
            EXPECT_NEAR(Evaluate(inOut, 1.f - t), 1.f - Evaluate(inOut, t), 1e-4f);
            // The first half of InOut is In, squeezed into half the time and half the height (Back and
            // Elastic take other constants for InOut).
            bool ownConstants = in == Ease::InBack || in == Ease::InElastic;
            if (t < 0.5f && !ownConstants) {
                // For Cubic at t = 0.25, InOut at 0.125 is 4 * 0.125^3 = 0.0078125, half of In's
                // 0.015625.
                EXPECT_NEAR(Evaluate(inOut, t * 0.5f), Evaluate(in, t) * 0.5f, 2e-3f) << t;
            }
        }
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < easeCount; ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    // Letter case is ignored, but the whole name has to match.
    EXPECT_EQ(ParseEase("inoutsine"), Ease::InOutSine);
    EXPECT_EQ(ParseEase("InOutSin"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
}  // namespace engine
