/*
 * Follows the boot from the services' start to the first scene, and the container's shutdown. A
 * config starts the services of its container in order and then loads a scene; GameStartup drives
 * this from an object in the boot scene and shows the version. Small fake services count their
 * calls or fail on purpose, and a fake label keeps its text in memory. The tests step frames and
 * judge the result by the active scene, the counters and the collected log lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "boot_fixture.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "foundation/kit/boot/game_config.h"
#include "foundation/kit/boot/game_startup.h"
#include "foundation/kit/boot/lumiro_config.h"
#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/template/flags/player_prefs_storage.h"

namespace Brindle {
namespace {

using testing_support::BootFixture;

// Throws after a frame's wait, so the error comes out of a task that has already been suspended,
// not out of the first call.
class FailingService final : public Service {
public:
    FailingService() : Service("Failing") {}
    engine::Task<> InitializeAsync() override {
        co_await engine::NextFrame();
        throw std::runtime_error("no disk");
    }
};

// Counts its starts and stops. Neither task waits for anything, so both finish within the call
// that starts them.
class CountingService : public Service {
public:
    explicit CountingService(std::string name) : Service(std::move(name)) {}
    engine::Task<> InitializeAsync() override {
        ++starts;
        // Set by hand, since the base start is not called.
        initialized = true;
        co_return;
    }
    engine::Task<> ShutdownAsync() override {
        ++stops;
        co_return;
    }
    int starts = 0;
    int stops = 0;
};
// The container tells services apart by type, so a second counting service is started only if it
// has a type of its own.
class OtherCountingService final : public CountingService {
    using CountingService::CountingService;
};

// A label without any drawing: it hands back the text and colour last set.
class FakeLabel final : public TextLabel {
public:
    void SetText(std::string_view t) override { text = t; }
    [[nodiscard]] std::string Text() const override { return text; }
    [[nodiscard]] engine::Color Color() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
    std::string text;
    engine::Color color;
};

// The engine belongs to the base fixture and so exists before the scene service is built on it.
struct BootTest : BootFixture {
    std::shared_ptr<SceneService> scenes = std::make_shared<SceneService>(*engine);
    std::shared_ptr<const SceneData> mainMenu = std::make_shared<SceneData>("MainMenu");
    std::shared_ptr<const SceneData> level = std::make_shared<SceneData>("Level");
    // Stands for the publisher kit being ready. The config reads it through a lambda at each call,
    // so a test can turn it true in the middle of a boot.
    bool ready = false;

    // The main menu is the ordinary start scene; the level is the one loaded while the guided
    // level has not been completed.
    std::shared_ptr<Lumiro::LumiroConfig> MakeLumiro(std::vector<std::shared_ptr<Service>> services) {
        GameConfig::Settings base{std::make_shared<ServiceContainer>(std::move(services)), mainMenu,
                                  "Lumiro"};
        Lumiro::LumiroConfig::Settings game{level, [this] { return ready; }, {}};
        return std::make_shared<Lumiro::LumiroConfig>(std::move(base), std::move(game));
    }
    /// The boot scene: a GameStartup beside a version label.
    FakeLabel& BootScene(std::shared_ptr<GameConfig> game) {
        engine::Object& boot = world.ActiveScene().CreateObject("GameStartup");
        // The label comes first because the settings of GameStartup refer to it.
        FakeLabel& label = boot.CreateChild("Version").Add<FakeLabel>();
        boot.Add<GameStartup>(GameStartup::Settings{std::move(game), label, "1.2.3"});
        return label;
    }
};

TEST_F(BootTest, GameConfigStartsTheServicesThenLoadsTheStartScene) {
    auto counting = std::make_shared<CountingService>("Counting");
    GameConfig game(
        {std::make_shared<ServiceContainer>(std::vector<std::shared_ptr<Service>>{scenes, counting}),
         mainMenu, "Lumiro"});
    bool done = false;
    Start(game.Start(), done);
    Frames(10);
    EXPECT_TRUE(done);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(counting->starts, 1);
    // The counting service does not call the base start, so it logs nothing.
    std::vector<std::string> expected{"Lumiro Initialization Started", "SceneService Service Initialized",
                                      "Lumiro Initialization Completed",
                                      "Begin loading scene: [MainMenu]..."};
    // Must stop the test when the log is too short, as the next line reads four entries from its
    // beginning. Lines logged after those four are not compared.
    ASSERT_GE(logLines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(logLines.begin(), logLines.begin() + 4), expected);
}

TEST_F(BootTest, WithoutAContainerTheLogLinesStillComeAndStartFailsForWantOfASceneService) {
    // A null container does not stop the initialization, which still logs its end; the start then
    // throws at the scene load, so `done` stays false and one exception is logged.
    GameConfig game({nullptr, mainMenu, "Lumiro"});
    bool done = false;
    Start(game.Start(), done);
    Frames(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Logged("Lumiro Initialization Completed"));
    EXPECT_EQ(engine->GetLog().Count(engine::LogKind::Exception), 1u);
}

TEST_F(BootTest, TheFirstSceneDependsOnTheGuidedLevelFlag) {
    struct Case {
        bool guideDone;
        const char* scene;
    };
    for (Case c : {Case{true, "MainMenu"}, Case{false, "Level"}}) {
        SCOPED_TRACE(c.scene);
        engine::Preferences& preferences = engine->GetPreferences();
        Corvel::PlayerPrefsStorage flags(preferences);
        // Both cases share one engine and its preferences, so the flag of the first would
        // otherwise decide the second as well.
        preferences.DeleteAll();
        if (c.guideDone) preferences.SetInt("GuideLevelComplete", 0);  // present is enough
        ready = true;
        // Back to the boot scene, so that the scene reached in the previous round cannot pass for
        // the result of this one.
        world.LoadScene("Boot");
        Frame();
        auto game = MakeLumiro({scenes});
        bool done = false;
        Start(game->Start(), done);
        Frames(10);
        EXPECT_TRUE(done);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

TEST_F(BootTest, StartupShowsTheVersionAndTheSceneWaitsForThePublisherKit) {
    world.LoadScene("Boot");
    Frame();
    FakeLabel& label = BootScene(MakeLumiro({scenes}));
    // Two seconds with the kit not ready: the services are started and the version is shown, but
    // no scene load begins.
    Frames(120);
    EXPECT_EQ(label.text, "Version: 1.2.3");
    EXPECT_TRUE(Logged("GameStartup..."));
    EXPECT_TRUE(Logged("Lumiro Initialization Completed"));
    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_FALSE(Logged("Begin loading scene: [Level]..."));

    ready = true;
    Frames(10);
    // The preferences are fresh and hold no guide flag, hence the level and not the main menu.
    EXPECT_EQ(ActiveScene(), "Level");
    // The starter survived the change of scene.
    EXPECT_NE(world.PersistentScene().Find("GameStartup"), nullptr);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(BootTest, AFailingServiceEndsTheBootWithoutAScene) {
    // The kit is ready from the beginning, so staying in the boot scene can only come from the
    // failed service.
    ready = true;
    auto later = std::make_shared<CountingService>("Later");
    world.LoadScene("Boot");
    Frame();
    // The failing service stands first: its exception ends the start before the services listed
    // after it get their turn.
    BootScene(MakeLumiro({std::make_shared<FailingService>(), scenes, later}));
    Frames(10);
    EXPECT_EQ(later->starts, 0);
    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_EQ(engine->GetLog().Count(engine::LogKind::Exception), 1u);
    EXPECT_FALSE(Logged("Lumiro Initialization Completed"));
}

TEST_F(BootTest, ShutdownStopsEveryEntryInOrderAndEmptiesTheContainer) {
    auto a = std::make_shared<CountingService>("A");
    auto twin = std::make_shared<CountingService>("Twin");
    auto b = std::make_shared<OtherCountingService>("B");
    // `a` is listed twice, and `twin` shares its type while `b` does not.
    ServiceContainer container({a, b, a, twin});
    bool started = false, stopped = false;
    Start(container.InitializeAsync(), started);
    // True without a single frame, because the counting services never wait.
    EXPECT_TRUE(started);
    // One start for `a`, one for `b` and none for `twin`: a type that has been started is not
    // started again.
    EXPECT_EQ(a->starts + twin->starts + b->starts, 2);
    // Stopping goes by entry and not by type, so the repeats passed over at the start are stopped
    // too.
    Start(container.ShutdownAsync(), stopped);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(a->stops, 2);     // listed twice, stopped twice
    EXPECT_EQ(twin->stops, 1);  // skipped at the start, stopped all the same
    EXPECT_EQ(b->stops, 1);
    EXPECT_TRUE(container.Services().empty());
    // Once the container is empty, a lookup by type gives null.
    EXPECT_EQ(container.GetService<CountingService>(), nullptr);
}

}  // namespace
}  // namespace Brindle
