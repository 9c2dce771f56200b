/*
 * Exercises the dependency container with small types that list what their constructors need.
 * Bindings are declared first and objects are made on request or at the start, with arguments, the
 * container's own bindings and then its parent's as sources. Addresses show whether two requests
 * share an object, while copied values, messages and a journal show where it came from and in what
 * order things happened.
 */
#include "engine/inject/container.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// --- a camera shaker made once with the installer's camera ----------------------------------------------

struct Camera {
    std::string name;
};

// Keeps the address of its camera, so a test can tell which of two cameras was passed in.
class Shaker {
public:
    using Dependencies = Needs<Camera&>;
    explicit Shaker(Camera& c) : camera(&c) { ++made; }
    Camera* camera;
    // Shared by the whole process, hence the reset at the start of the test.
    static inline int made = 0;
};

TEST(Container, ASingleIsMadeOnceWithItsArgumentsAndServesEveryRequest) {
    Shaker::made = 0;
    Camera sceneCamera{"scene"}, otherCamera{"other"};
    Container c;
    c.BindInstance(otherCamera);
    // A pointer argument fills the `Camera&` dependency.
    c.Bind<Shaker>().AsSingle().WithArguments(&sceneCamera);  // the argument beats the binding
    // Binding alone makes nothing; the object waits for the first request.
    EXPECT_EQ(Shaker::made, 0);
    Shaker& first = c.Resolve<Shaker>();
    Shaker& second = c.Resolve<Shaker>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Shaker::made, 1);
    EXPECT_EQ(first.camera, &sceneCamera);
}

// --- the level-states behaviour chosen at install time, bound with its interface ---------------------------

struct ILevelStates {
    virtual ~ILevelStates() = default;
    [[nodiscard]] virtual std::string Kind() const = 0;
};
struct Noise {  // a first base, so that the interface sits at an offset inside the object
    virtual ~Noise() = default;
    int padding = 7;
};
// With `Noise` as first base, a pointer to the interface differs from the object's own address. A
// container that handed out the unadjusted address would call through the wrong table.
struct GuideStates final : Noise, ILevelStates {
    [[nodiscard]] std::string Kind() const override { return "guide"; }
};
struct DefaultStates final : Noise, ILevelStates {
    [[nodiscard]] std::string Kind() const override { return "default"; }
};

TEST(Container, InterfacesAndSelfResolveToOneObject) {
    for (bool guideDone : {false, true}) {
        Container c;
        if (guideDone)
            c.BindInterfacesAndSelfTo<DefaultStates, ILevelStates>().AsSingle();
        else
            c.BindInterfacesAndSelfTo<GuideStates, ILevelStates>().AsSingle();
        ILevelStates& states = c.Resolve<ILevelStates>();
        EXPECT_EQ(states.Kind(), guideDone ? "default" : "guide");
        // Both sides are compared as interface pointers, because the cast applies the same offset
        // that the container must have applied.
        ILevelStates* self = guideDone ? static_cast<ILevelStates*>(&c.Resolve<DefaultStates>())
                                       : static_cast<ILevelStates*>(&c.Resolve<GuideStates>());
        EXPECT_EQ(self, &states);
    }
    Container c;
    c.Bind<ILevelStates>().To<GuideStates>().AsSingle();
    EXPECT_EQ(c.Resolve<ILevelStates>().Kind(), "guide");
    // `To` binds the interface alone, so the concrete type stays unknown to the container.
    EXPECT_FALSE(c.HasBinding<GuideStates>());
}

// --- an aggregate input provider made with a list argument ------------------------------------------------

struct IInputProvider {
    virtual ~IInputProvider() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
};
struct KeyboardInput final : IInputProvider {
    [[nodiscard]] std::string Name() const override { return "keyboard"; }
};
struct MobileInput final : IInputProvider {
    [[nodiscard]] std::string Name() const override { return "mobile"; }
};
// Takes one dependency that the test passes as an argument and one that it leaves to the
// container. The label is copied, so the object does not rely on the bound string afterwards.
struct LocalInputs final : IInputProvider {
    using Dependencies = Needs<std::vector<IInputProvider*>, const std::string&>;
    LocalInputs(std::vector<IInputProvider*> p, const std::string& l) : providers(std::move(p)), label(l) {}
    [[nodiscard]] std::string Name() const override { return "local"; }
    std::vector<IInputProvider*> providers;
    std::string label;
};

TEST(Container, ArgumentsAreMatchedByTypeAndTheRestComesFromTheContainer) {
    KeyboardInput keyboard;
    MobileInput mobile;
    Container c;
    // Only the list is given here. The string is bound further down, which is early enough because
    // nothing is made before the request.
    c.BindInterfacesAndSelfTo<LocalInputs, IInputProvider>().AsSingle().WithArguments(
        std::vector<IInputProvider*>{&keyboard, &mobile});
    c.Bind<MobileInput>().FromInstance(mobile);
    std::string label = "player one";
    c.BindInstance(label);
    // A cast to a reference throws if the interface was served by another type.
    auto& inputs = dynamic_cast<LocalInputs&>(c.Resolve<IInputProvider>());
    ASSERT_EQ(inputs.providers.size(), 2u);
    EXPECT_EQ(inputs.providers[0]->Name(), "keyboard");
    EXPECT_EQ(inputs.providers[1]->Name(), "mobile");
    // `FromInstance` serves the caller's own object, not a copy.
    EXPECT_EQ(&c.Resolve<MobileInput>(), &mobile);
    EXPECT_EQ(inputs.label, "player one");
}

// --- parents, errors
// ----------------------------------------------------------------------------------------

struct Settings {
    int lives = 3;
};
// Copies the number out of its settings, which later tells whose settings it was made from.
struct Catalogue {
    using Dependencies = Needs<const Settings&>;
    explicit Catalogue(const Settings& s) : lives(s.lives) {}
    int lives;
};
// Shows two further kinds of dependency: a pointer, which becomes null when nothing is bound, and
// a value, which receives a copy. A missing reference is an error instead.
struct Optional {
    using Dependencies = Needs<Camera*, Settings>;
    Optional(Camera* c, Settings s) : camera(c), settings(s) {}
    Camera* camera;
    Settings settings;
};

TEST(Container, AChildFallsBackToItsParentAndShadowsIt) {
    Settings appSettings{5}, levelSettings{1};
    Container app(nullptr, "the application container");
    app.BindInstance(appSettings);
    app.Bind<Catalogue>().AsSingle();
    Container level(&app, "the level container");
    level.BindInstance(levelSettings);
    // The catalogue is the parent's: it is made from the parent's settings whoever asks.
    EXPECT_EQ(level.Resolve<Catalogue>().lives, 5);
    // The child's own binding wins over the parent's: 1, not 5.
    EXPECT_EQ(level.Resolve<Settings>().lives, 1);
    EXPECT_EQ(&level.Resolve<Catalogue>(), &app.Resolve<Catalogue>());
    // `Create` makes a type that has no binding and still fills its needs from the level
    // container.
    auto made = level.Create<Optional>();
    EXPECT_EQ(made->camera, nullptr);
    EXPECT_EQ(made->settings.lives, 1);
    // The lookup includes the parent, where the catalogue is bound.
    EXPECT_TRUE(level.HasBinding<Catalogue>());
    EXPECT_FALSE(app.HasBinding<Camera>());
}

struct Missing {};
// Is bound itself but asks for a type that is not, so the failure arises one level below the
// request.
struct NeedsMissing {
    using Dependencies = Needs<Missing&>;
    explicit NeedsMissing(Missing&) {}
};
// Adds another link, so that the message has a longer chain to report.
struct Wants {
    using Dependencies = Needs<NeedsMissing&>;
    explicit Wants(NeedsMissing&) {}
};
// Declared early because the two types refer to each other.
struct Chicken;
struct Egg {
    using Dependencies = Needs<Chicken&>;
    explicit Egg(Chicken&) {}
};
struct Chicken {
    using Dependencies = Needs<Egg&>;
    explicit Chicken(Egg&) {}
};
struct Unsourced {};

TEST(Container, FailedRequestsNameTheTypeAndWhoAskedForIt) {
    Container c(nullptr, "the level container");
    c.Bind<NeedsMissing>().AsSingle();
    c.Bind<Wants>().AsSingle();
    c.Bind<Egg>().AsSingle();
    c.Bind<Chicken>().AsSingle();
    // No scope, target or instance follows, and the mistake is reported only when the type is
    // requested.
    c.Bind<Unsourced>();
    struct Case {
        std::function<void()> request;
        std::string message;
    };
    // The messages read from the innermost request outwards: `Wants` needs `NeedsMissing`, which
    // needs `Missing`, so `Missing` is named first. For the cycle, making `Egg` asks for
    // `Chicken`, which asks for `Egg` again while it is still being made.
    std::vector<Case> cases = {
        {[&] { (void)c.Resolve<Missing>("Hud/CoinCounter"); },
         "No binding for Missing, requested by Hud/CoinCounter, in the level container or its parents"},
        {[&] { (void)c.Resolve<Wants>("Level/Spawner"); },
         "No binding for Missing, requested by NeedsMissing, for Wants, for Level/Spawner, in the level "
         "container or its parents"},
        {[&] { (void)c.Resolve<Egg>(); },
         "Egg depends on itself, requested by Chicken, for Egg, for a direct request"},
        {[&] { (void)c.Resolve<Unsourced>(); }, "Unsourced is bound in the level container without a source"},
    };
    for (const auto& k : cases) {
        try {
            k.request();
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << k.message;
        } catch (const InjectError& e) {
            // Looks for the message within the text, so more may stand around it.
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
    // A second binding of the same type is refused at once, not at the next request.
    EXPECT_THROW(c.Bind<Egg>(), std::logic_error);
}

// --- ticks and disposal
// -------------------------------------------------------------------------------------

struct Journal {
    std::vector<std::string> lines;
};
// Writes a line at each stage of its life, so the journal gives the order across objects.
struct Tracker final : ITickable, IDisposable {
    using Dependencies = Needs<Journal&>;
    explicit Tracker(Journal& j) : journal(j) { journal.lines.push_back("tracker made"); }
    void Tick() override { journal.lines.push_back("tick"); }
    void Dispose() override { journal.lines.push_back("tracker disposed"); }
    Journal& journal;
};
// Takes a tracker it never uses, only to force the tracker to be made first.
struct Loader final : IDisposable {
    using Dependencies = Needs<Journal&, Tracker&>;
    Loader(Journal& j, Tracker&) : journal(j) { journal.lines.push_back("loader made"); }
    void Dispose() override { journal.lines.push_back("loader disposed"); }
    Journal& journal;
};
struct LevelData final : IDisposable {  // bound under its own type only: never disposed by the container
    using Dependencies = Needs<Journal&>;
    explicit LevelData(Journal& j) : journal(j) {}
    void Dispose() override { journal.lines.push_back("level data disposed"); }
    Journal& journal;
};

TEST(Container, TickedAndDisposedBindingsAreMadeAtStartAndDisposedNewestFirst) {
    // Declared outside the block because disposal still writes to it while the container is being
    // destroyed.
    Journal journal;
    {
        Container c;
        c.BindInstance(journal);
        // Bound before the tracker it needs, so the expected order must come from the dependencies
        // and not from the order of binding.
        c.BindInterfacesAndSelfTo<Loader>().AsSingle();
        c.BindInterfacesAndSelfTo<Tracker>().AsSingle();
        c.Bind<LevelData>().AsSingle();
        // Makes both objects without any request for them, as the journal's first two lines show.
        c.Start();
        (void)c.Resolve<LevelData>();
        c.Tick();
        c.Tick();
    }
    // The loader was finished last and is disposed first, while the tracker it depends on is still
    // undisposed.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"tracker made", "loader made", "tick", "tick",
                                                       "loader disposed", "tracker disposed"}));
}

}  // namespace
}  // namespace engine
