/*
 * Follows the finger through its cycle of gliding, trembling, pressing down and rising, with the
 * cat left under it, moved aside in the same room, or moved out of the room. Each phase is read
 * from the component's flags and waited for with a time limit, so a phase that never comes fails
 * the test instead of hanging it.
 */
#include <cmath>

#include "gameplay/objects/finger/finger.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;
using Obstacles::Finger;

class FingerTest : public ObjectsRig {
public:
    FingerTest() { mapFile = "finger.tmx"; }
};

TEST_F(FingerTest, TheFingerFollowsTremblesPressesDownOnTheCatAndRisesAgain) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    auto& finger = Part<Finger>("finger");
    engine::Object& o = Named("finger");
    ASSERT_TRUE(RunUntil([&] { return finger.IsFingerWorking(); }, 1.0));
    // It glides over the cat.
    Run(2.0);
    EXPECT_NEAR(o.Position().x, CatPosition().x, 0.1f);
    EXPECT_NEAR(o.Position().y, finger.StartY(), 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return finger.IsTrembling(); }, 3.5));
    EXPECT_FALSE(finger.IsDropping());
    int* deaths = CountDeaths();
    ASSERT_TRUE(RunUntil([&] { return finger.IsDropping(); }, 1.0));
    // Seven units above the floor at two a second: on the cat's head (at 1.9) after about 3 s.
    ASSERT_TRUE(RunUntil([&] { return *deaths > 0; }, 3.5));
    ASSERT_TRUE(RunUntil([&] { return finger.IsReturning(); }, 0.2));
    // Turning back above 1.8 shows that the cat's head stopped the press; with nobody underneath,
    // the next test expects it to get below 1.2.
    EXPECT_GT(o.Position().y, 1.8f);
    ASSERT_TRUE(RunUntil([&] { return !finger.IsReturning(); }, 4.0));
    EXPECT_NEAR(o.Position().y, finger.StartY(), 1e-3f);
}

TEST_F(FingerTest, WithNoCatUnderItTheFingerPressesToTheFloor) {
    LoadLevel();
    auto& finger = Part<Finger>("finger");
    engine::Object& o = Named("finger");
    ASSERT_TRUE(RunUntil([&] { return finger.IsDropping(); }, 7.0));
    // The cat steps aside (still in the start room).
    PlaceCat({10.5f, 1.02f});
    int* deaths = CountDeaths();
    ASSERT_TRUE(RunUntil([&] { return finger.IsReturning(); }, 5.0));
    EXPECT_EQ(*deaths, 0);
    EXPECT_LT(o.Position().y, 1.2f);
}

TEST_F(FingerTest, OutsideTheStartRoomTheFingerFinishesItsPressAndThenRests) {
    LoadLevel();
    auto& finger = Part<Finger>("finger");
    engine::Object& o = Named("finger");
    ASSERT_TRUE(RunUntil([&] { return finger.IsDropping(); }, 7.0));
    PlaceCat({18.f, 1.02f});
    // The finger stops working while its press is still under way, so the waits below check that
    // it still reaches the turn and rises fully.
    ASSERT_TRUE(RunUntil([&] { return !finger.IsFingerWorking(); }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return finger.IsReturning(); }, 5.0));
    ASSERT_TRUE(RunUntil([&] { return !finger.IsReturning(); }, 5.0));
    const Vec2 resting = o.Position2();
    // The same seven seconds are the limit within which a working finger has to start a press, so
    // staying still this long shows that it rests.
    Run(7.0);
    EXPECT_EQ(o.Position2(), resting);
    EXPECT_FALSE(finger.IsDropping());
}

}  // namespace
}  // namespace Lumiro::Objects::testing
