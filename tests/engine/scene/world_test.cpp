/*
 * Checks the world's timing rules by letting components write a line for each hook into a shared
 * journal and comparing the lines with an exact list. The fixture drives an engine on a simulated
 * clock one frame at a time, so a test decides what happens before, during and after a frame.
 * Creation and enabling show at once, while starting, destruction and scene changes show only when
 * a frame runs. The later tests use small component classes to check which hooks are called and
 * which lookups succeed.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

class Recorder final : public Component {
public:
    Recorder(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal.lines.push_back(name + " " + hook); }
    Journal& journal;
    std::string name;
};

struct EngineFixture : testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    SimulatedClock clock;
    // The engine takes the clock declared above it, and the world reference below comes from the
    // engine, so these members must keep their order.
    Engine engine{clock};
    World& world = engine.GetWorld();
    // The clock and the frame receive the same step, so the two measures of time stay together.
    void Frame(double seconds = 0.02) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
};

using WorldTest = EngineFixture;

TEST_F(WorldTest, HooksRunInTheirDocumentedOrder) {
    Object& o = world.ActiveScene().CreateObject("o");
    o.Add<Recorder>(journal, "a");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a create", "a enable"}));
    journal.lines.clear();
    // A frame of 0.02 seconds brings exactly one physics step. The start hook waited for this
    // first frame, though create and enable ran inside Add.
    Frame(0.02);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "a step", "a update", "a late"}));
    journal.lines.clear();
    o.SetActive(false);
    o.SetActive(true);
    // Adds no line yet: the object still gets its update and late update in the next frame, and is
    // disabled and destroyed at the end of it.
    o.Destroy();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a disable", "a enable"}));
    journal.lines.clear();
    // With no time passing there is no physics step, but the update hooks still run.
    Frame(0.0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a update", "a late", "a disable", "a destroy"}));
}

TEST_F(WorldTest, TemplatesAreBuiltPreparedThenWoken) {
    std::vector<std::string> prepared;
    world.AddPrepareHook([&](Object& root) { prepared.push_back(root.Name() + " prepared"); });
    world.RegisterTemplate("Door", [&](Object& root) {
        // Adding a component inside a builder does not wake it, so "built" is logged before any
        // create. Waking then goes parent first, with create and enable together for each
        // component.
        root.Add<Recorder>(journal, "door");
        root.CreateChild("Hinge").Add<Recorder>(journal, "hinge");
        journal.lines.push_back("built");
    });
    Object& door = world.Instantiate("Door", {.position = Vec3(3.f, 4.f, 0.f)});
    EXPECT_EQ(prepared, (std::vector<std::string>{"Door prepared"}));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"built", "door create", "door enable", "hinge create",
                                                       "hinge enable"}));
    EXPECT_EQ(door.Position2(), Vec2(3.f, 4.f));
    EXPECT_THROW(world.Instantiate("Window"), std::invalid_argument);
}

TEST_F(WorldTest, HandlesEmptyAndRoutinesEndWhenTheirOwnerIsDestroyed) {
    Object& o = world.ActiveScene().CreateObject("o");
    auto& r = o.Add<Recorder>(journal, "a");
    Handle<Recorder> handle = &r;
    int ticks = 0;
    // The counter is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures stay in the lambda object and are lost with it.
    auto count = [](int& n) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    };
    r.StartRoutine(count(ticks));
    Frame();
    Frame();
    EXPECT_EQ(ticks, 2);
    o.Destroy();
    EXPECT_TRUE(handle);  // destruction waits for the end of the frame
    // The routine is resumed once more in this frame, before the object goes at its end, which
    // makes the third tick. The frame after it adds none.
    Frame();
    EXPECT_FALSE(handle);
    // An empty handle throws on access instead of passing on a null pointer.
    EXPECT_THROW(handle->OnUpdate(), std::logic_error);
    Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine.GetScheduler().RunningCount(), 0u);
}

TEST_F(WorldTest, SceneLoadsKeepPersistentObjectsAndNotify) {
    world.RegisterScene("A", [&](Scene& s) { s.CreateObject("inA").Add<Recorder>(journal, "a"); });
    world.RegisterScene("B", [&](Scene& s) { s.CreateObject("inB").Add<Recorder>(journal, "b"); });
    std::vector<std::string> loaded;
    world.SceneLoaded.Connect([&](Scene& s) { loaded.push_back(s.Name()); });
    world.LoadScene("A");
    Frame();
    // Made in scene A after it loaded, so without the next call it would go the way of "inA".
    Object& kept = world.ActiveScene().CreateObject("kept");
    world.KeepAcrossScenes(kept);
    bool done = false;
    auto load = [](World& w, bool& flag) -> Task<> {
        co_await w.LoadSceneAsync("B");
        flag = true;
    };
    engine.GetScheduler().Start(load(world, done));
    journal.lines.clear();
    // Scene A still runs a whole frame before it is torn down and B is built, all within this
    // call. The waiting routine also resumes in it, but "b start" is left for the following frame.
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    EXPECT_NE(world.FindObject("kept"), nullptr);
    EXPECT_EQ(world.FindObject("inA"), nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "a step", "a update", "a late", "a disable",
                                                       "a destroy", "b create", "b enable"}));
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPlacementAndMirrors) {
    Object& parent = world.ActiveScene().CreateObject("parent");
    parent.SetPosition(Vec2(10.f, 0.f));
    parent.SetLocalRotation(90.f);
    parent.SetLocalScale(Vec2(-2.f, 2.f));
    Object& child = world.ActiveScene().CreateObject("child");
    child.SetPosition(Vec2(10.f, 4.f));
    // The local values must undo the parent's turn and mirrored scale. The world offset (0, 4)
    // becomes local (-2, 0): scaling by (-2, 2) gives (4, 0), and turning by 90 degrees gives (0,
    // 4).
    child.SetParent(&parent);
    EXPECT_NEAR(child.Position().x, 10.f, 1e-4f);
    EXPECT_NEAR(child.Position().y, 4.f, 1e-4f);
    // Only the size is compared while under the mirrored parent; after detaching, the sign has to
    // be positive again as well.
    EXPECT_NEAR(std::abs(child.LossyScale().x), 1.f, 1e-4f);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().y, 4.f, 1e-4f);
    EXPECT_NEAR(child.LossyScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(child.LossyScale().y, 1.f, 1e-4f);
}

/// Classes for the walks: one with no frame hooks, one below it that updates, an interface beside them.
class Quiet : public Component {};
class Ticker : public Quiet {
public:
    Ticker(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void OnUpdate() override { journal.lines.push_back(name + " update"); }

private:
    Journal& journal;
    std::string name;
};
// Not a component itself, so a lookup by this type has to go through the component's real class.
struct Tagged {
    virtual ~Tagged() = default;
    virtual int Tag() const = 0;
};
class TaggedQuiet final : public Quiet, public Tagged {
public:
    int Tag() const override { return 7; }
};

TEST_F(WorldTest, WalksSkipOnlyTheClassesThatLeaveAHookToTheBase) {
    Object& o = world.ActiveScene().CreateObject("o");
    o.Add<Quiet>();
    o.Add<Ticker>(journal, "a");
    Frame();
    Frame();
    // Made after both classes were learned: the ticker still updates, in creation order.
    Object& later = world.ActiveScene().CreateObject("later");
    later.Add<Ticker>(journal, "b");
    // The quiet component comes first on one object and last on the other, so skipping it must not
    // drop a neighbour on either side.
    later.Add<Quiet>();
    Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a update", "a update", "a update", "b update"}));
}

TEST_F(WorldTest, GetFindsClassesBasesAndInterfacesAlike) {
    Object& o = world.ActiveScene().CreateObject("o");
    o.Add<Quiet>();
    auto& tagged = o.Add<TaggedQuiet>();
    for (int round = 0; round < 2; ++round) {  // the second round reads the remembered verdicts
        // Both components here derive from Quiet, as Ticker does, but neither is a Ticker; sharing
        // a base must not count as a match.
        EXPECT_EQ(o.Get<Ticker>(), nullptr);
        EXPECT_EQ(o.GetAll<Quiet>().size(), 2u);
        ASSERT_NE(o.Get<Tagged>(), nullptr);
        // Tagged is the second base, so its part can sit at another address than the component.
        // The cast gives the adjusted pointer that the lookup must return.
        EXPECT_EQ(o.Get<Tagged>(), static_cast<Tagged*>(&tagged));
        EXPECT_EQ(o.Get<Tagged>()->Tag(), 7);
        EXPECT_EQ(o.Get<TaggedQuiet>(), &tagged);
    }
    Object& other = world.ActiveScene().CreateObject("other");
    auto& ticker = other.Add<Ticker>(journal, "t");
    // The same questions put to another class must get their own answers: a Ticker is a Quiet but
    // not Tagged, the reverse of what a verdict kept per object or per question alone would give.
    EXPECT_EQ(other.Get<Quiet>(), &ticker);
    EXPECT_EQ(other.Get<Tagged>(), nullptr);
}

}  // namespace
}  // namespace engine
