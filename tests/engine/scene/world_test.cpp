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
    Engine engine{clock};
    World& world = engine.GetWorld();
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
    Frame(0.02);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "a step", "a update", "a late"}));
    journal.lines.clear();
    o.SetActive(false);
    o.SetActive(true);
    o.Destroy();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a disable", "a enable"}));
    journal.lines.clear();
    Frame(0.0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a update", "a late", "a disable", "a destroy"}));
}

TEST_F(WorldTest, TemplatesAreBuiltPreparedThenWoken) {
    std::vector<std::string> prepared;
    world.AddPrepareHook([&](Object& root) { prepared.push_back(root.Name() + " prepared"); });
    world.RegisterTemplate("Door", [&](Object& root) {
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
    Frame();
    EXPECT_FALSE(handle);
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
    Object& kept = world.ActiveScene().CreateObject("kept");
    world.KeepAcrossScenes(kept);
    bool done = false;
    auto load = [](World& w, bool& flag) -> Task<> {
        co_await w.LoadSceneAsync("B");
        flag = true;
    };
    engine.GetScheduler().Start(load(world, done));
    journal.lines.clear();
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
    child.SetParent(&parent);
    EXPECT_NEAR(child.Position().x, 10.f, 1e-4f);
    EXPECT_NEAR(child.Position().y, 4.f, 1e-4f);
    EXPECT_NEAR(std::abs(child.LossyScale().x), 1.f, 1e-4f);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().y, 4.f, 1e-4f);
    EXPECT_NEAR(child.LossyScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(child.LossyScale().y, 1.f, 1e-4f);
}

}  // namespace
}  // namespace engine
