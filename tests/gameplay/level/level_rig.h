#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/application_context.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/character/character_template.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/character/input/character_input_provider.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/rooms/characters_room_tracker.h"
#include "gameplay/level/bootstrap/game_level_scene_bootstrapper.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/data/level_templates.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/finish/participant_checks.h"
#include "gameplay/level/guide/guide_rooms_tracker.h"
#include "gameplay/level/installers/global_levels_data_installer.h"
#include "gameplay/level/installers/level_essentials_installer.h"
#include "gameplay/level/installers/scene_installers.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_object_info.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/progress/level_progress_tracker.h"
#include "gameplay/level/states/level_states_behaviours.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/level/switching/checkpoint_loader.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/level/ui/level_progress_view.h"
#include "gameplay/level/ui/run_result_view.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::LevelManagement::level_testing {

using Utilities::TimeSpan;

inline TimeSpan Ms(std::int64_t milliseconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds));
}

inline const std::filesystem::path FixtureFolder =
    std::filesystem::path(LUMIRO_SOURCE_DIR) / "tests/gameplay/level/fixtures";

/// The pack of the fixture maps: the guided level and two regular levels on the same race map layout.
inline const char* FixtureCatalogue = R"({
  "chapterName": "Fixture",
  "themes": [ { "theme": "Laboratory", "name": "Test Lab" } ],
  "guideLevel": { "id": "guide-fixture", "name": "Guide", "map": "guide.tmx" },
  "levels": [
    { "id": "race-fixture", "name": "Race", "map": "race.tmx", "difficulty": "Medium",
      "rewards": { "first": { "money": 300, "diamonds": 3, "stars": 100, "experience": 500 },
                   "second": { "money": 150, "diamonds": 2, "stars": 50, "experience": 250 } } }
  ]
})";

/// Input held by the test.
struct ScriptedInput final : Character::ICharacterInputProvider {
    float force = 0.f;
    bool jump = false;
    bool IsJump() override { return jump; }
    float GetHorizontalMoveForce() override { return force; }
};

/// A hazard of the fixture map: kills the player once, then stays harmless.
struct TestSpikesSettings {};
class TestSpikes final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (used) return;
        Character::CharacterObject* cat = FindPlayerOf(other);
        if (!cat || !cat->GetDeath()) return;
        used = true;
        cat->GetDeath()->Die(GetObject());
    }
    bool used = false;
};

/// What the level calls of the menus, written down.
struct Journal {
    std::vector<std::string> lines;
    [[nodiscard]] int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};
struct FakeRunResultView final : UI::IRunResultView {
    Journal& journal;
    explicit FakeRunResultView(Journal& j) : journal(j) {}
    void Initialize() override { journal.lines.emplace_back("podium initialize"); }
    void UpdateState() override { journal.lines.emplace_back("podium update"); }
    void Show() override { journal.lines.emplace_back("podium show"); }
    void SetActive(bool a) override { journal.lines.emplace_back(a ? "podium on" : "podium off"); }
};
struct FakeWinPanelView final : UI::IWinPanelView {
    Journal& journal;
    explicit FakeWinPanelView(Journal& j) : journal(j) {}
    void Initialize() override { journal.lines.emplace_back("panel initialize"); }
    void Show() override { journal.lines.emplace_back("panel show"); }
    void SetActive(bool a) override { journal.lines.emplace_back(a ? "panel on" : "panel off"); }
};
struct FakeProgressView final : UI::ILevelProgressView {
    Journal& journal;
    explicit FakeProgressView(Journal& j) : journal(j) {}
    void SetActive(bool a) override { journal.lines.emplace_back(a ? "experience on" : "experience off"); }
};
struct FakeAnalytics final : ILevelAnalytics {
    Journal& journal;
    explicit FakeAnalytics(Journal& j) : journal(j) {}
    void LevelStart(int level, std::string_view context) override {
        journal.lines.push_back(fmt::format("level_start {} '{}'", level, context));
    }
    void LevelComplete(int level, std::string_view context) override {
        journal.lines.push_back(fmt::format("level_complete {} '{}'", level, context));
    }
};

/// The level scene as the game composes it, on a simulated clock over a fresh data folder: the
/// application's context with the catalogue, the scene's context with the level's installers, the
/// start-up first, then the conductor, stopwatch, progress and lessons. The cat takes ScriptedInput.
struct LevelRig : ::testing::Test {
    std::filesystem::path root;
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ApplicationContext> app;
    std::unique_ptr<Corvel::PlayerPrefsStorage> prefs;
    MapTypeRegistry registry;
    std::shared_ptr<LevelsPack> pack;
    std::shared_ptr<Corvel::Repository::UserRepository> repository;
    std::shared_ptr<Corvel::RewardService> rewards;
    ScriptedInput input;
    Character::CharacterEssentials essentials;
    Character::CharacterSettings characterSettings;
    Journal journal;
    FakeRunResultView podium{journal};
    FakeWinPanelView panel{journal};
    FakeProgressView experience{journal};
    FakeAnalytics analytics{journal};
    std::vector<std::string> errors;
    double fps = 60.0;
    float countdown = 3.f;
    int sparks = 0;            ///< Checkpoint effects spawned.
    bool startUpLast = false;  ///< Creates the start-up after the parts that read the level.

    // The scene's parts, found after the load.
    LevelStatesHandler* handler = nullptr;
    Statistics::LevelStopwatch* stopwatch = nullptr;
    Progress::LevelProgressTracker* progress = nullptr;
    GuideRoomsTracker* guide = nullptr;
    Character::CharactersRoomTracker* rooms = nullptr;
    Character::CharacterProvider* provider = nullptr;
    engine::Container* sceneContainer = nullptr;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-level-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::EngineSettings settings;
        settings.folders.dataDir = root / "data";
        engine = std::make_unique<engine::Engine>(clock, settings);
        engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception)
                errors.push_back(engine::Log::StripTags(message));
        });
        prefs = std::make_unique<Corvel::PlayerPrefsStorage>(engine->GetPreferences());

        repository = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        repository->Profile().SetName("Mia");
        rewards = std::make_shared<Corvel::RewardService>("RewardService",
                                                          Corvel::RewardService::Settings{repository});

        RegisterStandardMapTypes(registry);
        RegisterLevelMapTypes(registry);
        registry.Register<TestSpikesSettings>("TestSpikes")
            .Shapes(MapShape::Rectangle)
            .Build([](LevelMapBuildContext& context, const MapObject& object) {
                engine::Object& o = context.CreateObject(object);
                engine::ColliderSettings trigger;
                trigger.isTrigger = true;
                o.Add<engine::BoxCollider>(object.size, trigger);
                o.Add<TestSpikes>();
            });
        pack = LevelsPackLoader(FixtureFolder).Parse(FixtureCatalogue, "levels.json");

        auto& world = engine->GetWorld();
        characterSettings.fsm.playerDeathStateDuration = 1.f;
        world.RegisterTemplate("TestSpark", [this](engine::Object&) { ++sparks; });
        world.RegisterTemplate(
            "Character", [this](engine::Object& r) { Character::BuildCharacter(r, characterSettings); });
        LevelTemplates::RegisterPack(world, *pack, registry, FixtureFolder);

        app = std::make_unique<engine::ApplicationContext>(*engine);
        app->AddInstaller<Installers::GlobalLevelsDataInstaller>(repository, pack);
        app->AddInstaller([this](engine::Container& c) {
            c.BindInstance(*repository);
            c.BindInstance(*rewards);
        });
        world.RegisterScene("Level", [this](engine::Scene& s) { BuildScene(s); });
    }

    void BuildScene(engine::Scene& s) {
        // The start-up comes first: whatever reads the level is created after it has built the level.
        engine::Object& context = s.CreateObject("Context");
        if (!startUpLast) context.Add<Bootstrap::GameLevelSceneBootstrapper>();
        engine::Object& levels = s.CreateObject("Levels");
        engine::Object& systems = s.CreateObject("Systems");
        if (startUpLast) s.CreateObject("Start-up").Add<Bootstrap::GameLevelSceneBootstrapper>();
        auto& characterProvider = systems.Add<Character::CharacterProvider>();
        auto& levelStatesHandler = systems.Add<LevelStatesHandler>();
        auto& levelStopwatch =
            systems.Add<Statistics::LevelStopwatch>(Statistics::LevelStopwatch::Settings{countdown});
        auto& progressTracker = systems.Add<Progress::LevelProgressTracker>();
        systems.Add<GuideRoomsTracker>();

        auto& sceneContext = context.Add<engine::SceneContext>();
        sceneContext.AddInstaller<Installers::LevelEssentialsInstaller>(LevelSwitcher::Settings{&levels},
                                                                        &levelStatesHandler);
        sceneContext.AddInstaller<Installers::StatisticsInstaller>(levelStopwatch);
        sceneContext.AddInstaller<Installers::ProgressInstaller>(progressTracker);
        sceneContext.AddInstaller([this, &characterProvider](engine::Container& c) {
            c.Bind<Character::CharacterProvider>().FromInstance(characterProvider);
            c.Bind<Character::CharacterEssentials>().FromInstance(essentials);
            c.Bind<Multiplayer::CharacterSpawner>().AsSingle();
            c.Bind<Character::ICharacterInputProvider>().FromInstance(input);
            c.BindInterfacesAndSelfTo<Character::CharactersRoomTracker, Room::IPlayerRoomEvents,
                                      Room::IPlayerBody>()
                .AsSingle();
            c.Bind<UI::IRunResultView>().FromInstance(podium);
            c.Bind<UI::IWinPanelView>().FromInstance(panel);
            c.Bind<UI::ILevelProgressView>().FromInstance(experience);
            c.Bind<ILevelAnalytics>().FromInstance(analytics);
        });
    }

    void TearDown() override {
        if (engine) engine->GetWorld().Clear();
        app.reset();
        prefs.reset();
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    /// Loads the level scene (at the end of a frame) and runs its first frame.
    void LoadLevel() {
        auto& world = engine->GetWorld();
        world.LoadScene("Level");
        Frame();
        Frame();
        engine::Scene& s = world.ActiveScene();
        handler = s.FindFirst<LevelStatesHandler>();
        stopwatch = s.FindFirst<Statistics::LevelStopwatch>();
        progress = s.FindFirst<Progress::LevelProgressTracker>();
        guide = s.FindFirst<GuideRoomsTracker>();
        rooms = &engine::SceneContext::Find(s)->GetContainer().Resolve<Character::CharactersRoomTracker>();
        provider = s.FindFirst<Character::CharacterProvider>();
        sceneContainer = &engine::SceneContext::Find(s)->GetContainer();
    }

    void Frame() {
        clock.Advance(1.0 / fps);
        engine->RunFrame(1.0 / fps);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) Frame();
    }
    template <class F>
    bool RunUntil(F&& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    [[nodiscard]] bool HasCat() const { return provider && provider->Character(); }
    [[nodiscard]] Character::CharacterObject& Cat() const {
        if (!HasCat()) throw std::logic_error("no cat in the level");
        return *provider->Character();
    }
    [[nodiscard]] engine::Vec2 CatPosition() const { return Cat().GetObject().Position2(); }
    [[nodiscard]] bool CatDead() const {
        auto* fsm = Cat().CharacterFSM();
        if (!fsm) throw std::logic_error("the cat has no state machine");
        return fsm->IsDead();
    }
    [[nodiscard]] Character::CharacterMovement& Movement() const {
        auto* movement = Cat().GetCharacterMovement();
        if (!movement) throw std::logic_error("the cat has no movement");
        return *movement;
    }
    [[nodiscard]] LevelInfo& Level() const {
        LevelInfo* level = sceneContainer->Resolve<LevelSwitcher>().CurrentLevelInstance();
        if (!level) throw std::logic_error("no level built");
        return *level;
    }
    [[nodiscard]] CheckpointLoader& Checkpoints() const {
        return sceneContainer->Resolve<CheckpointLoader>();
    }
    [[nodiscard]] GlobalLevelsData& LevelsData() const { return sceneContainer->Resolve<GlobalLevelsData>(); }
    [[nodiscard]] GlobalLevelsData& LevelsDataOfApp() const {
        return app->GetContainer().Resolve<GlobalLevelsData>();
    }
    [[nodiscard]] engine::Preferences& Preferences() const { return engine->GetPreferences(); }
    void CompleteGuide() { Corvel::PlayerPrefsStorage::SetGuideLevelComplete(); }
};

}  // namespace Lumiro::LevelManagement::level_testing
