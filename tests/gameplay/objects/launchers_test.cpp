/*
 * Plays fixture maps on a simulated clock and follows shots, bombs and poison clouds from launch
 * until they are back in their pool. A test loads the level first, since launchers are looked up
 * in it and the pool provider is found only then. It then turns off self-activation where other
 * launchers would blur the result, fires with Activate and steps time until a counter, a place or
 * an active flag changes. Projectiles are found through the pool holders, and a pointer to one is
 * still used after its release.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/objects/launchers/bomb.h"
#include "gameplay/objects/launchers/poison_cloud.h"
#include "gameplay/objects/launchers/projectile.h"
#include "gameplay/objects/launchers/projectile_launcher.h"
#include "gameplay/objects/launchers/vertical_launcher.h"
#include "gameplay/objects/map/object_templates.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;
using Obstacles::ProjectileLauncher;
using Obstacles::VerticalLauncher;

class LaunchersTest : public ObjectsRig {
public:
    LaunchersTest() { mapFile = "launchers.tmx"; }
    /// The live objects of a pool template.
    std::vector<engine::Object*> Active(const char* templateName) {
        std::vector<engine::Object*> found;
        // The pool provider's object has one child per template, named after it with " Pool"
        // added. If no such child exists, the result is an empty list, not a failure.
        engine::Object* holder = nullptr;
        engine::Object& root = pools->GetObject();
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).Name() == std::string(templateName) + " Pool") holder = &root.Child(i);
        if (!holder) return found;
        // Objects waiting in the pool are inactive, so the active flag picks out those in flight.
        for (size_t i = 0; i < holder->ChildCount(); ++i)
            if (holder->Child(i).ActiveSelf()) found.push_back(&holder->Child(i));
        return found;
    }
    // Stops the launcher from firing by itself; a call to Activate still fires it. Needs a loaded
    // level, and throws if the name or the component is not there.
    void Quiet(const char* name) {
        Part<Obstacles::ActivatableObstacles::ActivatableObstacle>(name).SetIsSelfActivation(false);
    }
    /// The cloud mortar, every launcher quiet (itself too, until activated).
    VerticalLauncher& CloudMortarAlone() {
        Quiet("turret");
        Quiet("dual turret");
        Quiet("bomb mortar");
        auto& mortar = Part<VerticalLauncher>("cloud mortar");
        mortar.SetIsSelfActivation(false);
        return mortar;
    }
};

TEST_F(LaunchersTest, PoolsAreOnePerTemplateNameAndReuseWhatComesBack) {
    LoadLevel();
    ObjectPool& pool = pools->GetOrCreatePool(ObjectTemplates::Projectile);
    EXPECT_EQ(&pools->GetOrCreatePool(ObjectTemplates::Projectile), &pool);
    // Read before the first Get, because loading may already have made some. Two Gets with a
    // Release between them need one new object at most, hence made + 1 below.
    const size_t made = pool.CountAll();
    engine::Handle<engine::Object> a = pool.Get();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent()->Name(), std::string(ObjectTemplates::Projectile) + " Pool");
    EXPECT_EQ(a->Parent()->Parent(), &pools->GetObject());
    pool.Release(a);
    EXPECT_FALSE(a->ActiveSelf());
    engine::Handle<engine::Object> b = pool.Get();
    EXPECT_EQ(b.Get(), a.Get());
    EXPECT_LE(pool.CountAll(), made + 1);
    pool.Release(b);
}

TEST_F(LaunchersTest, ATurretChargesThenFiresAShotThatFliesUntilItHitsAWallAndComesBackOnce) {
    LoadLevel();
    Quiet("dual turret");
    auto& turret = Part<ProjectileLauncher>("turret");
    turret.SetIsSelfActivation(false);
    Run(0.2);
    // A baseline rather than an assumed zero: the turret was free to fire by itself while the
    // level loaded.
    const int shots = turret.ShotCount();
    turret.Activate();
    turret.Activate();  // ignored while charging
    Run(0.1);
    EXPECT_TRUE(turret.IsShooting());
    EXPECT_EQ(Named("turret").Get<engine::Animator>()->CurrentState(), "Charging");
    ASSERT_TRUE(RunUntil([&] { return turret.ShotCount() > shots; }, 0.5));
    EXPECT_EQ(turret.ShotCount(), shots + 1);
    auto live = Active(ObjectTemplates::Projectile);
    ASSERT_EQ(live.size(), 1u);
    auto& shot = *live.front()->Get<Obstacles::Projectile>();
    const float x = live.front()->Position().x;
    Run(0.5);
    // At 8 units a second, half a second covers 4 units; the tolerance leaves room for whole
    // frames and steps.
    EXPECT_NEAR(live.front()->Position().x - x, 4.f, 0.2f);
    // The height does not change in flight, so the shot is not falling.
    EXPECT_NEAR(live.front()->Position().y, Named("turret").Position().y + 0.05f, 0.01f);
    // Across the hall into the far wall, then back in the pool, released once.
    ASSERT_TRUE(RunUntil([&] { return !live.front()->ActiveSelf(); }, 8.0));
    // The shot is inactive by now but still exists in the pool, so its counter can be read. The
    // second reading, half a second later, catches a late repeated release.
    EXPECT_EQ(shot.ReleaseCount(), 1);
    Run(0.5);
    EXPECT_EQ(shot.ReleaseCount(), 1);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

TEST_F(LaunchersTest, ADualTurretFiresBothWaysAndSoundsTwice) {
    LoadLevel();
    Quiet("turret");
    auto& turret = Part<ProjectileLauncher>("dual turret");
    turret.SetIsSelfActivation(false);
    Run(0.1);
    const int sounds = Part<ObjectSound>("dual turret").PlayCount();
    turret.Activate();
    Run(0.55);
    EXPECT_EQ(Part<ObjectSound>("dual turret").PlayCount(), sounds + 2);
    auto live = Active(ObjectTemplates::Projectile);
    ASSERT_EQ(live.size(), 2u);
    const float v0 = live[0]->Get<engine::Rigidbody>()->Velocity().x;
    const float v1 = live[1]->Get<engine::Rigidbody>()->Velocity().x;
    // The order of the two shots in the list says nothing about their side, so the test asks only
    // for opposite velocities and then for the speed of 8.
    EXPECT_NEAR(v0, -v1, 1e-4f);
    EXPECT_NEAR(std::abs(v0), 8.f, 1e-4f);
}

TEST_F(LaunchersTest, ATurretMirroredToFaceLeftFiresToTheLeftFromItsLeftSide) {
    LoadLevel();
    Quiet("dual turret");
    auto& turret = Part<ProjectileLauncher>("turret");
    turret.SetIsSelfActivation(false);
    // A scale of -1 in x mirrors the turret together with the point it fires from.
    Named("turret").SetLocalScale(Vec2(-1.f, 1.f));
    Run(0.1);
    turret.Activate();
    ASSERT_TRUE(RunUntil([&] { return !Active(ObjectTemplates::Projectile).empty(); }, 1.0));
    engine::Object& shot = *Active(ObjectTemplates::Projectile).front();
    EXPECT_LT(shot.Position().x, Named("turret").Position().x);
    EXPECT_NEAR(shot.Get<engine::Rigidbody>()->Velocity().x, -8.f, 1e-4f);
    // At 8 units a second the shot covers 2.4 units in this time; touching its own turret would
    // have put it back in the pool.
    Run(0.3);
    EXPECT_TRUE(shot.ActiveSelf()) << "the shot flies on instead of hitting its own turret";
}

TEST_F(LaunchersTest, AShotKillsTheCatItHits) {
    LoadLevel();
    Quiet("dual turret");
    int* deaths = CountDeaths();
    // The turret keeps its self-activation here, so no Activate is needed; the 4 seconds cover the
    // wait, the charge and the flight.
    PlaceCat({9.f, 1.02f});
    ASSERT_TRUE(RunUntil([&] { return *deaths > 0; }, 4.0));
    EXPECT_TRUE(CatDead());
}

TEST_F(LaunchersTest, ABombFliesFromNothingEveryTimeExplodesOnTheFloorAndKillsNearby) {
    LoadLevel();
    Quiet("turret");
    Quiet("dual turret");
    auto& mortar = Part<VerticalLauncher>("bomb mortar");
    mortar.SetIsSelfActivation(false);
    Run(0.1);
    Obstacles::Bomb* bomb = nullptr;
    // The second flight is the one that matters: it reuses the bomb that has just fallen and
    // exploded, so any speed left over would show in its launch.
    for (int flight = 0; flight < 2; ++flight) {
        mortar.Activate();
        ASSERT_TRUE(RunUntil([&] { return mortar.InFlight() > 0; }, 1.0));
        auto live = Active(ObjectTemplates::Bomb);
        ASSERT_EQ(live.size(), 1u);
        if (bomb) {
            EXPECT_EQ(live.front()->Get<Obstacles::Bomb>(), bomb) << "the pool reuses the bomb";
        }
        bomb = live.front()->Get<Obstacles::Bomb>();
        // Only the launch impulse: nothing of the last flight's fall.
        Frame();
        // One frame after launch the bomb must still rise at more than 7; a fall kept from the
        // first flight would pull this down.
        EXPECT_GT(bomb->GetObject().Get<engine::Rigidbody>()->Velocity().y, 7.f) << flight;
        EXPECT_NEAR(bomb->GetObject().Get<engine::Rigidbody>()->Velocity().x, 0.f, 0.01f) << flight;
        // Read in flight and compared after the explosion, so the check holds for both flights of
        // the same bomb.
        const int explosions = bomb->ExplosionCount();
        ASSERT_TRUE(RunUntil([&] { return mortar.InFlight() == 0; }, 5.0));
        EXPECT_EQ(bomb->ExplosionCount(), explosions + 1);
        EXPECT_FALSE(bomb->GetObject().ActiveSelf());
    }
    // A cat beside the mortar is caught by the blast.
    int* deaths = CountDeaths();
    // Placed only after both flights are over, so the death counted comes from the launch below.
    PlaceCat({25.9f, 1.02f});
    Run(0.2);
    mortar.Activate();
    ASSERT_TRUE(RunUntil([&] { return *deaths > 0; }, 4.0));
}

TEST(PoisonCloudScaleTest, SwellsToItsMaximumHalfWayUpAndShrinksBackByTheTop) {
    Obstacles::PoisonCloud cloud({3.f, 5.f});
    EXPECT_FLOAT_EQ(cloud.ScaleAt(0.f), 1.f);
    // The maximum is 3 and the height 5, so the peak is at 2.5. At 1.25, half way to it, the scale
    // is 1 + (3 - 1) / 2 = 2, and 3.75 mirrors that on the way down.
    EXPECT_FLOAT_EQ(cloud.ScaleAt(1.25f), 2.f);
    EXPECT_FLOAT_EQ(cloud.ScaleAt(2.5f), 3.f);
    EXPECT_FLOAT_EQ(cloud.ScaleAt(3.75f), 2.f);
    EXPECT_FLOAT_EQ(cloud.ScaleAt(5.f), 1.f);
}

TEST_F(LaunchersTest, ACloudRisesItsHeightAndKillsOnTheWay) {
    LoadLevel();
    auto& mortar = CloudMortarAlone();
    Run(0.1);
    mortar.Activate();
    ASSERT_TRUE(RunUntil([&] { return mortar.InFlight() > 0; }, 1.0));
    auto clouds = Active(ObjectTemplates::PoisonCloud);
    ASSERT_EQ(clouds.size(), 1u);
    engine::Object& cloud = *clouds.front();
    auto& poison = *cloud.Get<Obstacles::PoisonCloud>();
    const float y0 = cloud.Position().y;
    // Force 2: five units in 2.5 s.
    Run(1.25);
    // Two units a second for 1.25 s is 2.5, half the height, where the scale peaks; this map's
    // cloud peaks at 2. Place is read instead of the object's position, which may stay behind
    // while out of play.
    EXPECT_NEAR(poison.Place().y - y0, 2.5f, 0.1f);
    EXPECT_NEAR(poison.ScaleAt(poison.Place().y - y0), 2.f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return mortar.InFlight() == 0; }, 2.0));
    EXPECT_FALSE(cloud.ActiveSelf());
    EXPECT_NEAR(cloud.Position().y - y0, 5.f, 0.1f) << "the object ends where the cloud did";
    int* deaths = CountDeaths();
    PlaceCat({35.f, 2.5f});
    mortar.Activate();
    ASSERT_TRUE(RunUntil([&] { return *deaths > 0; }, 2.0));
}

TEST_F(LaunchersTest, ACloudOutOfPlayRisesAsOneInPlayDoes) {
    // With frames undrawn (everything in play) and drawn (the cloud far from the camera and the cat),
    // the cloud rises the same to the bit, its object left below while out of play, and ends where it would.
    fps = 50;
    // Plays the level from its start and returns the cloud's place for each frame of its flight,
    // then its object's final position. Frames in which the active cloud's object was elsewhere
    // are counted in unmoved.
    auto play = [&](bool drawn, int& unmoved) {
        engine->SetDrawing(drawn);
        LoadLevel();
        auto& mortar = CloudMortarAlone();
        mortar.Activate();
        std::vector<engine::Vec3> places;
        engine::Object* cloud = nullptr;
        // Stops when the cloud is back, or after 200 frames, 4 s, if none is launched. A rise of
        // 2.5 s takes about 125 frames, which is why over 100 places are expected.
        for (int i = 0; i < 4 * 50 && (!cloud || mortar.InFlight() > 0); ++i) {
            Frame();
            if (!cloud && mortar.InFlight() > 0) cloud = Active(ObjectTemplates::PoisonCloud).front();
            if (!cloud) continue;
            const auto& poison = *cloud->Get<Obstacles::PoisonCloud>();
            places.push_back(poison.Place());
            if (poison.IsActive() && cloud->Position() != poison.Place()) ++unmoved;
        }
        if (cloud) places.push_back(cloud->Position());
        return places;
    };
    int inPlayUnmoved = 0, drawnUnmoved = 0;
    const std::vector<engine::Vec3> inPlay = play(false, inPlayUnmoved);
    const std::vector<engine::Vec3> drawn = play(true, drawnUnmoved);
    EXPECT_EQ(inPlayUnmoved, 0);
    // Shows that the cloud really was out of play in the drawn run; without this, the comparison
    // below could pass on two runs that were both in play.
    EXPECT_GT(drawnUnmoved, 50);
    EXPECT_GT(inPlay.size(), 100u);
    EXPECT_TRUE(drawn == inPlay);
}

/// A room of launchers on one clock (an activator in global sync), so their pattern repeats every few
/// seconds and the first minute sees every overlap of flights there will ever be.
class LauncherRoomTest : public LaunchersTest {
public:
    // Runs after the base constructor and so replaces its map.
    LauncherRoomTest() { mapFile = "launcher_room.tmx"; }
};

TEST_F(LauncherRoomTest, LaunchersFiringForTenMinutesEndWithNoMoreObjectsThanAfterTheFirst) {
    fps = 30.0;
    LoadLevel();
    // Keep the cat out of harm's way (and its respawns out of the count).
    Cat().GetDeath()->SetImmortal(true);
    Run(60.0);
    // Taken after a minute, when the pools have grown to what the pattern needs.
    const size_t pooled = pools->ObjectCount();
    const size_t objects = engine->GetWorld().ObjectCount();
    // With nothing ever launched, the limits below would hold trivially.
    EXPECT_GT(pooled, 0u);
    Run(540.0);
    EXPECT_LE(pools->ObjectCount(), pooled);
    // The world's count also catches objects left behind outside the pools.
    EXPECT_LE(engine->GetWorld().ObjectCount(), objects);
    EXPECT_TRUE(errors.empty()) << FirstError();
}

}  // namespace
}  // namespace Lumiro::Objects::testing
