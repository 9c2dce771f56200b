/*
 * Tests three kinds of singleton component, which are looked up per world and not through one
 * global instance. Of the persistent kind the first one stays, and later copies remove themselves;
 * the per-scene kind is the last one made and goes with its scene; of the regulator kind the
 * newest replaces the older ones. Destruction takes effect at the end of a frame, so the tests run
 * frames before they check what is left.
 */
#include <gtest/gtest.h>

#include "foundation/kit/singletons/persistent_singleton.h"
#include "foundation/kit/singletons/regulator_singleton.h"
#include "foundation/kit/singletons/singleton.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

struct Flags final : PersistentSingleton<Flags> {
    // The flag is set in the constructor so that it is in place before a hook of the component
    // reads it. The default arguments are needed because Instance makes the component without any.
    explicit Flags(int value = 0, bool unparent = true) : value(value) { AutoUnparentOnAwake = unparent; }
    int value;
};
struct RoomCam final : Singleton<RoomCam> {};
struct Newest final : RegulatorSingleton<Newest> {};
/// Forgets to call the base hook, so it never registers itself.
struct Forgetful final : Singleton<Forgetful> {
    void OnCreate() override {}
};

using KitSingletons = testing_support::EngineFixture;

TEST_F(KitSingletons, InstanceMakesOneObjectOnFirstUseAndTryGetMakesNone) {
    EXPECT_EQ(Flags::TryGetInstance(world), nullptr);
    // Counted right after the lookup, which must not have made an object as Instance would.
    EXPECT_EQ(world.ObjectCount(), 0u);
    Flags& flags = Flags::Instance(world);
    EXPECT_EQ(flags.GetObject().Name(), "Flags Auto-Generated");
    EXPECT_EQ(&flags.GetObject().GetScene(), &world.PersistentScene());
    EXPECT_EQ(&Flags::Instance(world), &flags);
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_TRUE(Flags::HasInstance(world));
}

TEST_F(KitSingletons, AFreshEngineStartsWithoutInstances) {
    // Changed before the second engine exists: that one has to start with the default 0, and the 3
    // has to remain here. An instance shared by both worlds would fail one of the checks.
    Flags::Instance(world).value = 3;
    engine::SimulatedClock otherClock;
    engine::Engine other(otherClock);
    EXPECT_FALSE(Flags::HasInstance(other.GetWorld()));
    EXPECT_EQ(Flags::Instance(other.GetWorld()).value, 0);
    EXPECT_EQ(Flags::Instance(world).value, 3);
}

TEST_F(KitSingletons, APersistentCopyInALaterSceneRemovesItselfAndTheFirstKeepsItsState) {
    world.RegisterScene("One", [](engine::Scene& s) { s.CreateObject("flags").Add<Flags>(1); });
    // The copies start with 1 and 2, and the first is then set to 7, so the value shows whether
    // the original, the later copy or a fresh one answers.
    world.RegisterScene("Two", [](engine::Scene& s) { s.CreateObject("flags").Add<Flags>(2); });
    world.LoadScene("One");
    Frame();
    Flags& first = Flags::Instance(world);
    first.value = 7;
    world.LoadScene("Two");
    // Two frames leave time for the load itself and then for the removal of the copy that it
    // brought in.
    Frame();
    Frame();
    EXPECT_EQ(&Flags::Instance(world), &first);
    EXPECT_EQ(first.value, 7);
    EXPECT_EQ(world.FindAll<Flags>().size(), 1u);
}

TEST_F(KitSingletons, AutoUnparentMovesAChildToTheTopLevelOnlyWhenSet) {
    for (bool unparent : {true, false}) {
        engine::SimulatedClock c;
        engine::Engine e(c);
        e.GetWorld().RegisterScene("S", [unparent](engine::Scene& s) {
            engine::Object& parent = s.CreateObject("parent");
            // The parent at x 5 and the child at local x 1 put the child at 6 in the world. Both
            // rounds expect 6, so the move to the top level has to keep the world position;
            // keeping the local one would give 1.
            parent.SetPosition(engine::Vec2(5.f, 0.f));
            engine::Object& child = parent.CreateChild("child");
            child.SetLocalPosition(engine::Vec2(1.f, 0.f));
            child.Add<Flags>(0, unparent);
        });
        e.GetWorld().LoadScene("S");
        e.RunFrame(0.02);
        engine::Object& object = Flags::Instance(e.GetWorld()).GetObject();
        // The object must be at the top level exactly when the flag is set, so one line checks
        // both rounds.
        EXPECT_EQ(object.Parent() == nullptr, unparent) << unparent;
        EXPECT_FLOAT_EQ(object.Position().x, 6.f) << unparent;
    }
}

TEST_F(KitSingletons, ADestroyedInstanceIsAbsentAndAForgetfulOneIsFoundBySearch) {
    Flags& flags = Flags::Instance(world);
    flags.GetObject().Destroy();
    EXPECT_TRUE(Flags::HasInstance(world));  // until the end of the frame
    Frame();
    EXPECT_FALSE(Flags::HasInstance(world));

    Forgetful& placed = world.ActiveScene().CreateObject("placed").Add<Forgetful>();
    // HasInstance knows only what has registered itself, while Instance also searches the world
    // before it makes anything new. So the placed component comes back here and no second one is
    // generated.
    EXPECT_FALSE(Forgetful::HasInstance(world));
    EXPECT_EQ(&Forgetful::Instance(world), &placed);
}

TEST_F(KitSingletons, APerSceneSingletonIsTheLastOneMadeAndGoesWithItsScene) {
    world.RegisterScene("Level", [](engine::Scene& s) {
        s.CreateObject("a").Add<RoomCam>();
        s.CreateObject("b").Add<RoomCam>();
    });
    world.RegisterScene("Menu", [](engine::Scene&) {});
    world.LoadScene("Level");
    Frame();
    // Both copies were made in the same load and the later one answers, the reverse of the
    // persistent kind, where the first one stays.
    EXPECT_EQ(RoomCam::Instance(world).GetObject().Name(), "b");
    world.LoadScene("Menu");
    Frame();
    EXPECT_FALSE(RoomCam::HasInstance(world));
}

TEST_F(KitSingletons, TheNewestRegulatorReplacesAndDestroysOlderOnes) {
    Newest& old = world.ActiveScene().CreateObject("old").Add<Newest>();
    // Lets the clock move on, so that the second component gets a later initialization time. The
    // two times decide which one is older and has to go.
    Frames(3);
    Newest& young = world.ActiveScene().CreateObject("young").Add<Newest>();
    EXPECT_GT(young.InitializationTime(), old.InitializationTime());
    EXPECT_EQ(&Newest::Instance(world), &old);  // until the end of the frame
    Frame();
    EXPECT_EQ(&Newest::Instance(world), &young);
    EXPECT_EQ(world.FindAll<Newest>().size(), 1u);
}

}  // namespace
}  // namespace Brindle
