/*
 * Tests how objects get their dependencies from nested contexts: a character's container falls
 * back to the scene's, and the scene's to the application's. The fixture registers two scenes and
 * a character template whose components write to one shared journal. The tests then compare the
 * journal's lines, tick counts or the engine's log, which shows both what was injected and in
 * which order. A scene load is a request that is carried out during a frame, so Frame has to run
 * before the result can be inspected.
 */
#include "engine/inject/application_context.h"

#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/inject/injectable.h"
#include "engine/inject/object_context.h"
#include "engine/inject/scene_context.h"

namespace engine {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

/// Something bound in a context, named after where it was bound.
struct Service {
    std::string where;
};

/// A part of a character, bound in the character's own context.
struct CharacterPart {
    std::string name;
};

// Logs its injection and its creation as separate lines, so a test can see that Inject ran before
// OnCreate and which context supplied the service.
class Recorder final : public Component, public Injectable {
public:
    Recorder(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Inject(Resolver& r) override {
        std::string line = name + " injected from " + r.Get<Service>().where;
        // The part is optional: outside a character TryGet gives null and the line ends after the
        // service's name.
        if (auto* part = r.TryGet<CharacterPart>()) line += " with " + part->name;
        journal.lines.push_back(line);
    }
    void OnCreate() override { journal.lines.push_back(name + " created"); }

private:
    Journal& journal;
    std::string name;
};

// Bound in no container here, so a request for it fails at every level of the lookup.
struct Missing {};
class NeedsMissing final : public Component, public Injectable {
public:
    void Inject(Resolver& r) override { (void)r.Get<Missing>(); }
};

struct Tracker final : ITickable, IDisposable {
    using Dependencies = Needs<Journal&>;
    explicit Tracker(Journal& j) : journal(j) {}
    void Tick() override { ++ticks; }
    void Dispose() override { journal.lines.emplace_back("tracker disposed"); }
    Journal& journal;
    int ticks = 0;
};

struct ContextFixture : testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    SimulatedClock clock;
    Engine engine{clock};
    World& world = engine.GetWorld();
    ApplicationContext app{engine};
    Service appService{"the application"};
    Service sceneService{"the scene"};
    CharacterPart paw{"a paw"};

    ContextFixture() {
        app.AddInstaller([this](Container& c) { c.BindInstance(appService); });
        world.RegisterScene("Level", [this](Scene& s) {
            Object& root = s.CreateObject("Context");
            auto& context = root.Add<SceneContext>();
            context.AddInstaller([this](Container& c) {
                // Hides the application's Service for everything in this scene, since the nearest
                // container is asked first.
                c.BindInstance(sceneService);
                c.BindInstance(journal);
                // Bound by its interfaces so that the context ticks and disposes it, and by its
                // own type so that a test can resolve the same single instance.
                c.BindInterfacesAndSelfTo<Tracker>().AsSingle();
            });
            s.CreateObject("Hud").CreateChild("Coins").Add<Recorder>(journal, "coins");
        });
        // Has no SceneContext, so its recorder is served straight from the application's
        // container.
        world.RegisterScene("Menu",
                            [this](Scene& s) { s.CreateObject("Logo").Add<Recorder>(journal, "logo"); });
        world.RegisterTemplate("Character", [this](Object& root) {
            // Binds just the part. The character's recorder therefore takes its Service from the
            // scene, one level up.
            root.Add<ObjectContext>().AddInstaller([this](Container& c) { c.BindInstance(paw); });
            root.CreateChild("Body").Add<Recorder>(journal, "body");
        });
    }
    void Frame(double seconds = 0.02) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    Container& SceneContainer() { return SceneContext::Find(world.ActiveScene())->GetContainer(); }
};

using ContextTest = ContextFixture;

TEST_F(ContextTest, ScenesAndTemplatesAreInjectedFromTheirContextsBeforeTheyWake) {
    world.LoadScene("Level");
    Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"coins injected from the scene", "coins created"}));
    journal.lines.clear();

    SceneContainer().Instantiate("Character");
    // Built by the world alone, under the scene: the prepare hook injects it in the same way.
    world.Instantiate("Character", {.parent = world.ActiveScene().Find("Hud")});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"body injected from the scene with a paw", "body created",
                                        "body injected from the scene with a paw", "body created"}));
    journal.lines.clear();

    // Replacing the scene ends its context first: the tracker's line comes before the new scene's
    // injection.
    world.LoadScene("Menu");
    Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "tracker disposed", "logo injected from the application", "logo created"}));
}

TEST_F(ContextTest, TickingAndDisposalEndWithTheContext) {
    world.LoadScene("Level");
    Frame();
    Tracker& tracker = SceneContainer().Resolve<Tracker>();
    Frame();
    Frame();
    EXPECT_EQ(tracker.ticks, 2);  // the frame of the load ticked nothing yet: it was built at its end

    Object& character = SceneContainer().Instantiate("Character");
    Container& own = character.Get<ObjectContext>()->GetContainer();
    own.BindInterfacesAndSelfTo<Tracker>().AsSingle();  // late, so made on request
    // The character's container has no Journal of its own, so the tracker's constructor argument
    // comes from the scene's container.
    Tracker& characterTracker = own.Resolve<Tracker>();
    Frame();
    EXPECT_EQ(characterTracker.ticks, 1);
    journal.lines.clear();
    character.Destroy();
    Frame();
    // One line only: the scene's tracker lives on when the character's context ends.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"tracker disposed"}));
    // 2 from before, plus one frame with the character alive and one in which it was destroyed.
    EXPECT_EQ(tracker.ticks, 4);
}

TEST_F(ContextTest, AnUnboundRequestIsLoggedWithTheComponentThatMadeIt) {
    std::vector<std::string> errors;
    engine.GetLog().SetEchoLevel(LogKind::Exception);
    engine.GetLog().AddListener([&](LogKind kind, std::string_view m) {
        if (kind == LogKind::Exception) errors.emplace_back(m);
    });
    world.RegisterScene("Broken", [](Scene& s) {
        // An empty context is enough to give the scene its own container, which the error message
        // then names.
        s.CreateObject("Context").Add<SceneContext>();
        s.CreateObject("Hud").Add<NeedsMissing>();
    });
    world.LoadScene("Broken");
    Frame();
    // The failed injection is reported once, not again by each container that was searched.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find("injecting Hud/NeedsMissing: No binding for Missing, requested by Hud/NeedsMissing, "
                       "in the container of scene \"Broken\" or its parents"),
        std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace engine
