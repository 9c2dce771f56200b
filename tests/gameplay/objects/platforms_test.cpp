#include <cmath>

#include "engine/animator/animator.h"
#include "engine/physics/collider.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/objects/platforms/compressing_platform.h"
#include "gameplay/objects/platforms/conveyor.h"
#include "gameplay/objects/platforms/falling_platform.h"
#include "gameplay/objects/platforms/retractable_platform.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;

class PlatformsTest : public ObjectsRig {
public:
    PlatformsTest() { mapFile = "platforms.tmx"; }
};

TEST_F(PlatformsTest, ACompressingPlatformDipsHoldsAndRisesOncePerCycle) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    auto& dipper = Part<Platforms::CompressingPlatform>("dipper");
    engine::Object& o = Named("dipper");
    const float rest = o.Position().y;
    PlaceCat({7.f, 2.6f});
    ASSERT_TRUE(RunUntil([&] { return dipper.IsCompressing(); }, 1.0));
    Run(0.15);
    EXPECT_NEAR(o.Position().y, rest - 0.2f, 1e-3f);
    // Landings while it is down change nothing.
    PlaceCat({7.f, 2.8f});
    Run(0.7);
    EXPECT_NEAR(o.Position().y, rest - 0.2f, 1e-3f);
    input.force = 1.f;
    Run(0.4);
    input.force = 0.f;
    EXPECT_NEAR(o.Position().y, rest, 1e-3f);
    EXPECT_FALSE(dipper.IsCompressing());
    EXPECT_EQ(Part<ObjectSound>("dipper").PlayCount(), 1);
}

TEST_F(PlatformsTest, AFallingPlatformShakesDropsAndComesBackOnlyOnceTheSpotIsFree) {
    LoadLevel();
    auto& crumbler = Part<Platforms::FallingPlatform>("crumbler");
    PlaceCat({13.f, 2.6f});
    ASSERT_TRUE(RunUntil([&] { return !crumbler.IsSolid(); }, 2.0));
    EXPECT_EQ(Named("crumbler").Get<engine::Animator>()->CurrentState(), "Fall");
    EXPECT_EQ(crumbler.FallSoundCount(), 1);
    // The cat drops through onto the floor below and stays there: the platform keeps away.
    Run(3.0);
    EXPECT_LT(CatPosition().y, 1.1f);
    EXPECT_FALSE(crumbler.IsSolid());
    input.force = 1.f;
    Run(0.4);
    input.force = 0.f;
    EXPECT_GT(CatPosition().x, 14.6f);
    ASSERT_TRUE(RunUntil([&] { return crumbler.IsSolid(); }, 0.55));
    EXPECT_EQ(crumbler.FallSoundCount(), 1);
}

TEST_F(PlatformsTest, ARetractablePlatformSlidesItsPanelsToTheMiddleAndBackEveryEightSeconds) {
    LoadLevel();
    auto& floor = Part<Platforms::RetractablePlatform>("sliding floor");
    engine::Object& left = *Named("sliding floor").Find("LeftPanel");
    engine::Object& right = *Named("sliding floor").Find("RightPanel");
    const engine::Vec3 leftOut = left.LocalPosition();
    const double started = countdown + 0.1 + 2.0 / 60.0;
    auto at = [&](double t) { Run(t - started - 0.0); };
    at(1.9);
    EXPECT_NEAR(left.LocalPosition().x, leftOut.x, 1e-3f);
    Run(2.3);  // 4.2 s: in
    EXPECT_NEAR(left.LocalPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(right.LocalPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(left.LocalPosition().y, leftOut.y, 1e-5f);
    EXPECT_TRUE(floor.IsRetracted());
    // In, the panels meet as a plate that still carries the cat; a trapdoor's are gone, and the cat
    // dropped over its middle falls through.
    PlaceCat({19.5f, 2.8f});
    Run(0.6);  // 4.8 s
    EXPECT_GT(CatPosition().y, 2.3f);
    PlaceCat({35.5f, 2.8f});
    Run(0.6);  // 5.4 s
    EXPECT_LT(CatPosition().y, 1.9f);
    Run(2.8);  // 8.2 s: out again
    EXPECT_NEAR(left.LocalPosition().x, leftOut.x, 1e-3f);
    EXPECT_FALSE(floor.IsRetracted());
}

TEST_F(PlatformsTest, AConveyorPushesAStandingCatAlongItAndScrollsAllTheTime) {
    LoadLevel();
    auto& belt = Part<Obstacles::Conveyor>("belt");
    const float offset = belt.TextureOffset();
    Run(1.0);
    EXPECT_NEAR(belt.TextureOffset() - offset, -0.1f, 0.005f);
    PlaceCat({26.5f, 1.45f});
    ASSERT_TRUE(RunUntil([&] { return belt.IsTouched(); }, 1.0));
    const float x = CatPosition().x;
    Run(1.0);
    // Each step the belt adds up to force / mass x step (2 units a second) to the speed the cat's own run
    // sets; a standing cat's grip takes some of it back.
    EXPECT_GT(CatPosition().x - x, 0.6f);
    EXPECT_LT(CatPosition().x - x, 2.05f);
    EXPECT_TRUE(belt.IsTouched());
    input.force = 1.f;
    Run(1.0);
    input.force = 0.f;
    EXPECT_FALSE(belt.IsTouched());
}

}  // namespace
}  // namespace Lumiro::Objects::testing
