/*
 * Checks that colours convert to and from packed 0xRRGGBBAA values and mix channel by channel,
 * alpha included.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, HexRoundTripsAndLerpMixesEachChannel) {
    EXPECT_EQ(Color::Hex(0x12ab34cdu).ToRgba8(), 0x12ab34cdu);
    // 0.5 * 255 = 127.5 is rounded up to 0x80.
    EXPECT_EQ((Color{2.f, -1.f, 0.5f, 1.f}).ToRgba8(), 0xff0080ffu);  // out of range clamps
    Color mid = Lerp(Color::Black, Color::White.WithAlpha(0.f), 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

}  // namespace
}  // namespace engine
