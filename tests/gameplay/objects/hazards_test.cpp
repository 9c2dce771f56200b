/*
 * Puts the cat, and at times a crate, against each hazard of one level and checks deaths, throws,
 * sounds and pickups. Apart from a plain check of the angle function, the tests load the level
 * first, place the cat by coordinates or steer it, and run frames until a flag or counter changes.
 * Counters are often read before an action and compared after it, so earlier events do not matter.
 * The coordinates belong to the map, so moving an object there can break the test that uses it.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/objects/common/death_trigger.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/objects/hazards/bouncer.h"
#include "gameplay/objects/hazards/ladder.h"
#include "gameplay/objects/hazards/lava.h"
#include "gameplay/objects/hazards/springboard_2d.h"
#include "gameplay/objects/hazards/trap.h"
#include "gameplay/objects/movers/reset_obstacle_position.h"
#include "gameplay/objects/pools/money.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;
using Obstacles::Utilities::DeathTrigger;

class HazardsTest : public ObjectsRig {
public:
    HazardsTest() { mapFile = "hazards.tmx"; }
};

TEST_F(HazardsTest, SpikesKillTheCatOnceAndTheCatComesBackAtTheStart) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    const Vec2 start = CatPosition();
    int* deaths = CountDeaths();
    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return CatDead(); }, 3.0));
    EXPECT_LT(CatPosition().x, 7.f);
    // Steering stops here, or the cat would walk away from the start after its respawn and miss
    // the position check.
    input.force = 0.f;
    // Thrown back over the spikes while dead: no second death.
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    EXPECT_EQ(*deaths, 1);
    EXPECT_NEAR(CatPosition().x, start.x, 0.1f);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(HazardsTest, OnlyWhatCarriesItsOwnDeathAndALivingCharacterDies) {
    LoadLevel();
    auto& spikes = Part<DeathTrigger>("spikes");
    engine::Object& crate = Named("crate");
    EXPECT_FALSE(spikes.TryInvokeDeath(crate));
    // A character whose Death sits on a child is not killed through its root.
    engine::Object& art = *CatObject().Find("Art");
    EXPECT_FALSE(spikes.TryInvokeDeath(art));

    int* deaths = CountDeaths();
    Cat().GetDeath()->SetImmortal(true);
    // True means that the target could be given a death, not that it died: the immortal cat gets
    // true, yet stays alive and the count stays at zero.
    EXPECT_TRUE(spikes.TryInvokeDeath(CatObject()));
    Frame();
    EXPECT_FALSE(CatDead());
    EXPECT_EQ(*deaths, 0);

    Cat().GetDeath()->SetImmortal(false);
    EXPECT_TRUE(spikes.TryInvokeDeath(CatObject()));
    Frame();
    EXPECT_TRUE(CatDead());
    // A character that is already dead is refused, which keeps the count at one.
    EXPECT_FALSE(spikes.TryInvokeDeath(CatObject()));
    EXPECT_EQ(*deaths, 1);
}

TEST(LavaAngleTest, IsTheUnsignedAngleBetweenTwoVectors) {
    struct Case {
        engine::Vec3 from, to;
        float degrees;
    };
    // Equal, perpendicular and opposite vectors give 0, 90 and 180. The fourth pair has a dot
    // product of 1.6 and lengths 1 and 2, so the cosine is 0.8 and the angle 36.87: length does
    // not matter. A zero vector has no direction and has to give 0 instead of a NaN.
    const Case cases[] = {
        {{0.f, -1.f, 0.f}, {0.f, -1.f, 0.f}, 0.f},  {{1.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, 90.f},
        {{0.f, 1.f, 0.f}, {0.f, -1.f, 0.f}, 180.f}, {{0.6f, -0.8f, 0.f}, {0.f, -2.f, 0.f}, 36.8699f},
        {{0.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, 0.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Obstacles::Lava::Angle(c.from, c.to), c.degrees, 1e-3f);
}

TEST_F(HazardsTest, LavaKillsALandingButNotATouchFromTheSide) {
    LoadLevel();
    int* deaths = CountDeaths();
    // Walking into the pool's side (x = 10) only pushes against it.
    PlaceCat({9.f, 1.02f});
    input.force = 1.f;
    Run(0.6);
    EXPECT_EQ(*deaths, 0);
    EXPECT_LT(CatPosition().x, 10.f);
    input.force = 0.f;
    // Dropped from above, the cat now meets the surface of the pool instead of its side.
    PlaceCat({11.5f, 3.f});
    ASSERT_TRUE(RunUntil([&] { return CatDead(); }, 2.0));
    EXPECT_EQ(*deaths, 1);
}

TEST_F(HazardsTest, ATrapKillsAndSnapsShutOnThePlayer) {
    LoadLevel();
    auto& trap = Part<Obstacles::Trap>("trap");
    input.force = 0.f;
    PlaceCat({16.5f, 2.f});
    ASSERT_TRUE(RunUntil([&] { return CatDead(); }, 2.0));
    EXPECT_EQ(trap.CloseCount(), 1);
    // The death is noticed first; one more frame lets the animator reach its closed state before
    // it is read.
    Frame();
    EXPECT_EQ(Named("trap").Get<engine::Animator>()->CurrentState(), "Closed");
    EXPECT_EQ(Named("trap").Get<ObjectSound>()->PlayCount(), 1);
}

TEST_F(HazardsTest, ABouncerThrowsALandingCatUpAtItsForceAndKeepsItsRun) {
    LoadLevel();
    auto& bouncer = Part<Traps::Bouncer>("bouncer");
    const float force = bouncer.GetSettings().bounceForce;
    // Two drop heights give two landing speeds, yet the same upward speed of force divided by mass
    // is expected, so the bounce must not add to or lose from the speed of the fall.
    for (float height : {2.f, 5.f}) {
        PlaceCat({20.5f, 1.4f + height});
        // Clears what the previous bounce left, so that the drop height alone decides the landing
        // speed.
        Movement().CharacterRigidbody2D()->SetVelocity({0.f, 0.f});
        const int before = bouncer.BounceCount();
        ASSERT_TRUE(RunUntil([&] { return bouncer.BounceCount() > before; }, 3.0)) << height;
        // Read before the next step's gravity.
        EXPECT_NEAR(CatVelocity().y, force / Movement().CharacterRigidbody2D()->Mass(), 0.01f) << height;
    }
    // A touch from the side bounces nothing but still sounds.
    Run(2.0);
    PlaceCat({19.f, 1.02f});
    Run(0.3);
    // Both counts are taken after the cat has settled beside the bouncer, so the loop's bounces
    // and the landing are left out of the comparison.
    const int bounces = bouncer.BounceCount();
    const int sounds = Named("bouncer").Get<ObjectSound>()->PlayCount();
    input.force = 1.f;
    Run(0.4);
    EXPECT_EQ(bouncer.BounceCount(), bounces);
    EXPECT_GT(Named("bouncer").Get<ObjectSound>()->PlayCount(), sounds);
}

TEST_F(HazardsTest, ASpringboardFlingsTheCatAlongItsDirectionAndTiltsItsBoard) {
    LoadLevel();
    struct Case {
        const char* name;
        float x;
        float side;  // +1 throws right, -1 left
    };
    // Multiplying by side lets one check serve both boards: a speed of -6 from the mirrored one
    // becomes 6 and passes the same limit of 5.
    for (const Case c : {Case{"springboard", 24.6f, 1.f}, Case{"mirrored springboard", 30.6f, -1.f}}) {
        auto& board = Part<Traps::Springboard2D>(c.name);
        PlaceCat({c.x, 2.f});
        const int before = board.ThrowCount();
        ASSERT_TRUE(RunUntil([&] { return board.ThrowCount() > before; }, 2.0)) << c.name;
        EXPECT_TRUE(Movement().IsControlsDeactivated()) << c.name;
        EXPECT_TRUE(board.IsActivated());
        Frame();
        const Vec2 v = CatVelocity();
        EXPECT_GT(v.x * c.side, 5.f) << c.name;
        EXPECT_GT(v.y, 10.f) << c.name;
        // Steering does nothing in the air.
        input.force = -c.side;
        Run(0.1);
        EXPECT_GT(CatVelocity().x * c.side, 5.f) << c.name;
        input.force = 0.f;
        // Half way the board is open, towards the throw.
        engine::Object& boardArt = *Named(c.name).Find("Board");
        // The margin is wide because the board is caught in motion: anything from 35 to 85 degrees
        // passes, with the sign of the throw.
        EXPECT_NEAR(boardArt.LocalRotation(), 60.f * c.side, 25.f) << c.name;
        Run(0.5);
        EXPECT_FALSE(board.IsActivated());
        EXPECT_NEAR(boardArt.LocalRotation(), 0.f, 0.5f) << c.name;
        Run(2.0);
    }
}

TEST_F(HazardsTest, HoldingJumpInALadderKeepsAJumpingCatRising) {
    LoadLevel();
    auto& ladder = Part<Traps::Ladder>("ladder");
    const float normalJump = Movement().MaxJumpHeight();
    // Returns how far the cat rises above its resting height. It settles for 0.3 s before the
    // floor is measured, jump is held for 180 frames while the highest point is kept, and after
    // the release 1.5 s pass so that the next measurement does not start in mid-air.
    auto peakOfAJumpFrom = [&](Vec2 at) {
        PlaceCat(at);
        Run(0.3);
        const float floor = CatPosition().y;
        input.jump = true;
        float peak = floor;
        for (int i = 0; i < 180; ++i) {
            Frame();
            peak = std::max(peak, CatPosition().y);
        }
        input.jump = false;
        Run(1.5);
        return peak - floor;
    };
    const float outside = peakOfAJumpFrom({33.f, 1.02f});
    // The jump outside is measured too, to show that holding the button alone does not lift the
    // cat far; otherwise the height inside would prove nothing about the ladder.
    EXPECT_LT(outside, normalJump * 1.5f);
    const float inside = peakOfAJumpFrom({35.5f, 1.02f});
    EXPECT_GT(inside, 4.f);
    EXPECT_GT(inside, outside * 2.f);
    // A crate shoved in leaves the cat in the ladder's memory; the cat leaving clears it.
    PlaceCat({35.5f, 1.02f});
    Run(0.2);
    EXPECT_EQ(ladder.CharacterInside(), &Cat());
    engine::Object& crate = Named("crate");
    crate.Get<engine::Rigidbody>()->SetPosition({35.5f, 3.f});
    Run(0.2);
    EXPECT_EQ(ladder.CharacterInside(), &Cat());
    PlaceCat({33.f, 1.02f});
    Run(0.2);
    EXPECT_EQ(ladder.CharacterInside(), nullptr);
}

TEST_F(HazardsTest, CoinsAreCountedOncePickedUpOnlyByTheCatAndNeverComeBack) {
    LoadLevel();
    // The maximum is known right after loading, before anything is collected; the one coin taken
    // below is worth 10 of these 20.
    EXPECT_EQ(rewards->LevelMoneyMaxCount, 20);
    // The crate passing through a coin takes nothing.
    Named("crate").Get<engine::Rigidbody>()->SetPosition({46.f, 1.5f});
    Run(0.3);
    EXPECT_EQ(rewards->CollectedMoney(), 0);
    int collected = 0;
    // Connected before the pickup, so the sum heard through the signal can be compared with the
    // stored total. The lambda writes to a local variable, so it must not be called after this
    // test returns.
    rewards->OnMoneyCollected.Connect(
        [&](std::int64_t, engine::Vec3, std::int32_t amount) { collected += amount; });
    PlaceCat({47.f, 1.02f});
    Run(0.3);
    EXPECT_EQ(collected, 10);
    EXPECT_EQ(rewards->CollectedMoney(), 10);
    EXPECT_FALSE(Has("coin 2"));
    // A death and a respawn bring nothing back.
    Cat().GetDeath()->Die(Named("spikes"));
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    Run(0.2);
    EXPECT_FALSE(Has("coin 2"));
    EXPECT_EQ(rewards->CollectedMoney(), 10);
}

TEST_F(HazardsTest, APushedCrateIsBackInPlaceAfterARespawn) {
    LoadLevel();
    engine::Object& crate = Named("crate");
    // Copied before the push, since the crate's own position changes with it.
    const engine::Vec3 home = crate.LocalPosition();
    PlaceCat({41.f, 1.02f});
    input.force = 1.f;
    Run(1.0);
    input.force = 0.f;
    // Shows that the push really moved the crate; without this, the last checks would also pass
    // for a crate that never left its place.
    EXPECT_GT(crate.Position().x, 42.6f);
    Cat().GetDeath()->Die(Named("spikes"));
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    Frame();
    EXPECT_NEAR(crate.LocalPosition().x, home.x, 1e-3f);
    // Height gets a wider margin than x, 0.02 against 0.001, which leaves room for the physics
    // body to settle on the floor.
    EXPECT_NEAR(crate.LocalPosition().y, home.y, 0.02f);
}

}  // namespace
}  // namespace Lumiro::Objects::testing
