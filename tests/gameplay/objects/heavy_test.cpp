#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/objects/explosive/explosive_box.h"
#include "gameplay/objects/explosive/explosive_box_part_view.h"
#include "gameplay/objects/falling/falling_object.h"
#include "gameplay/objects/falling/falling_object_controller.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;
using Obstacles::ExplosiveBox;
using Obstacles::FallingObject;
using Obstacles::FallingObjectController;

class HeavyTest : public ObjectsRig {
public:
    HeavyTest() { mapFile = "heavy.tmx"; }
};

TEST_F(HeavyTest, ARopeSwingsBetweenItsReversalAnglesAndNeverPastItsLimits) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    auto& rope = Part<FallingObjectController>("rock");
    float low = 0.f, high = 0.f;
    for (int i = 0; i < 8 * 60; ++i) {
        Frame();
        const float angle = rope.Joint()->JointAngle();
        low = std::min(low, angle);
        high = std::max(high, angle);
    }
    EXPECT_GT(high, 22.f);
    EXPECT_LT(low, -22.f);
    // The joint's limits hold to within the solver's two degrees of slop.
    EXPECT_LE(high, 32.5f);
    EXPECT_GE(low, -32.5f);
}

TEST_F(HeavyTest, ARockCutLooseKillsTheCatAndARespawnHangsItBackWhole) {
    LoadLevel();
    auto& rope = Part<FallingObjectController>("rock");
    FallingObject& rock = *rope.Object();
    engine::Object& rockObject = rock.GetObject();
    int* deaths = CountDeaths();
    // Right under the rock's rest: the zone cuts the rope and the rock falls on the cat.
    PlaceCat({10.f, 1.02f});
    ASSERT_TRUE(RunUntil([&] { return rope.IsDetached(); }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return *deaths > 0; }, 2.0));
    EXPECT_TRUE(rock.IsSpent());
    EXPECT_FALSE(rock.ObjectCollider()->Enabled());
    // Thrown away from the rock.
    Run(0.3);
    // The respawn comes during the flattening and cancels it: the rock is restored whole.
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    Run(0.5);
    EXPECT_FALSE(rope.IsDetached());
    EXPECT_FALSE(rock.IsSpent());
    EXPECT_TRUE(rock.ObjectCollider()->Enabled());
    EXPECT_TRUE(rock.Joint()->Enabled());
    EXPECT_TRUE(rock.Sprite()->Enabled());
    EXPECT_EQ(rockObject.LocalScale(), Vec2(1.f));
    EXPECT_LT(glm::distance(rockObject.Position2(), rope.GetObject().Parent()->Position2()), 3.f);
}

TEST_F(HeavyTest, ARespawnRightAfterTheHitLeavesNoFlatteningBehind) {
    LoadLevel();
    auto& rope = Part<FallingObjectController>("rock");
    FallingObject& rock = *rope.Object();
    rope.DetachObject();
    ASSERT_TRUE(RunUntil([&] { return rock.IsSpent(); }, 3.0));
    Run(0.1);  // half way through the 0.3 s flattening
    EXPECT_LT(rock.GetObject().LocalScale().y, 0.95f);
    Checkpoints().LoadFromCheckpoint();
    EXPECT_EQ(rock.GetObject().LocalScale(), Vec2(1.f));
    Run(0.5);
    EXPECT_EQ(rock.GetObject().LocalScale(), Vec2(1.f));
    EXPECT_FALSE(rock.IsSpent());
}

TEST_F(HeavyTest, ARockThatCannotBeCutKeepsSwinging) {
    LoadLevel();
    auto& rope = Part<FallingObjectController>("steady rock");
    PlaceCat({20.f, 1.02f});
    Run(1.0);
    EXPECT_FALSE(rope.IsDetached());
    EXPECT_TRUE(rope.Object()->Joint()->Enabled());
}

TEST_F(HeavyTest, ABumpLightsTheFuseAndTheBlastKillsNearbyAndSetsOffTheNextBox) {
    LoadLevel();
    auto& box = Part<ExplosiveBox>("box");
    auto& second = Part<ExplosiveBox>("second box");
    auto& far = Part<ExplosiveBox>("far box");
    int* deaths = CountDeaths();
    // A crate-like bump by something else (the far box shoved into it) lights nothing.
    PlaceCat({28.f, 1.02f});
    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return box.IsExploded(); }, 2.0));
    input.force = 0.f;
    Run(1.0);
    EXPECT_FALSE(box.IsGone());
    EXPECT_EQ(*deaths, 0);
    ASSERT_TRUE(RunUntil([&] { return box.IsGone(); }, 1.2));
    EXPECT_EQ(*deaths, 1);
    EXPECT_FALSE(box.GetObject().Get<engine::Collider>()->Enabled());
    // The second box, two units away, is lit by the blast; the far one is not.
    EXPECT_TRUE(second.IsExploded());
    EXPECT_FALSE(second.IsGone());
    EXPECT_FALSE(far.IsExploded());
    // The respawn (a second after the death) comes before the second box goes off: it never does.
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    Run(2.5);
    EXPECT_FALSE(second.IsGone());
    EXPECT_FALSE(second.IsExploded());
    EXPECT_FALSE(box.IsExploded());
    EXPECT_TRUE(box.GetObject().Get<engine::Collider>()->Enabled());
    EXPECT_TRUE(Part<engine::Rigidbody>("box").IsDynamic());
    EXPECT_NEAR(box.GetObject().Position().x, 30.4f, 0.05f);
}

TEST_F(HeavyTest, ADeadCatLightsNoBox) {
    LoadLevel();
    auto& far = Part<ExplosiveBox>("far box");
    Cat().GetDeath()->Die(Named("start"));
    PlaceCat({39.f, 1.5f});
    input.force = 1.f;
    Run(0.5);
    EXPECT_FALSE(far.IsExploded());
}

/// A debris piece on its own.
struct DebrisTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
};

TEST_F(DebrisTest, APieceStaysOpaqueThenFadesOverItsDissolveAndSwitchesOff) {
    engine::Object& piece = scene.CreateObject("piece");
    piece.Add<engine::SpriteRenderer>("objects/crate");
    auto& view = piece.Add<Obstacles::ExplosiveBoxPartView>();
    view.Throw({0.f, 0.f, 0.f}, 1.f, 2.f);
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
    };
    run(1.45);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.f);
    run(0.3);
    EXPECT_NEAR(view.Alpha(), 0.5f, 0.1f);
    run(0.3);
    EXPECT_FALSE(piece.ActiveSelf());
    EXPECT_FLOAT_EQ(view.Alpha(), 0.f);
}

}  // namespace
}  // namespace Lumiro::Objects::testing
