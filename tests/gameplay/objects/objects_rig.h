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
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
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
#include "gameplay/character/rooms/level_rooms.h"
#include "gameplay/level/bootstrap/game_level_scene_bootstrapper.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/data/level_templates.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/installers/global_levels_data_installer.h"
#include "gameplay/level/installers/level_essentials_installer.h"
#include "gameplay/level/installers/scene_installers.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/states/level_states_behaviours.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/switching/checkpoint_loader.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/level/ui/level_progress_view.h"
#include "gameplay/level/ui/run_result_view.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/pools/object_pool_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Objects::testing {

inline const std::filesystem::path FixtureFolder =
    std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels/fixtures";

/// Input held by the test.
struct HeldInput final : Character::ICharacterInputProvider {
    float force = 0.f;
    bool jump = false;
    bool IsJump() override { return jump; }
    float GetHorizontalMoveForce() override { return force; }
};

struct NoPodium final : UI::IRunResultView {
    void Initialize() override {}
    void UpdateState() override {}
    void Show() override {}
    void SetActive(bool) override {}
};
struct NoPanel final : UI::IWinPanelView {
    void Initialize() override {}
    void Show() override {}
    void SetActive(bool) override {}
};
struct NoProgress final : UI::ILevelProgressView {
    void SetActive(bool) override {}
};
struct NoAnalytics final : LevelManagement::ILevelAnalytics {
    void LevelStart(int, std::string_view) override {}
    void LevelComplete(int, std::string_view) override {}
};

/// A level scene as the game composes it, on a simulated clock, playing one fixture map of
/// assets/levels/fixtures with the objects' map types: the real cat, the real checkpoint loader, the
/// real room tracker and the scene's pools. The cat takes HeldInput. Set `mapFile` in the test's
/// constructor.
struct ObjectsRig : ::testing::Test {
    std::string mapFile;
    std::filesystem::path folder = FixtureFolder;
    std::string guideMap = "guide.tmx";
    std::string levelId = "objects";  ///< The map's levelId.
    std::filesystem::path root;
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ApplicationContext> app;
    std::unique_ptr<Corvel::PlayerPrefsStorage> prefs;
    LevelManagement::MapTypeRegistry registry;
    std::shared_ptr<LevelManagement::LevelsPack> pack;
    std::shared_ptr<Corvel::Repository::UserRepository> repository;
    std::shared_ptr<Corvel::RewardService> rewards;
    HeldInput input;
    Character::CharacterEssentials essentials;
    Character::CharacterSettings characterSettings;
    NoPodium podium;
    NoPanel panel;
    NoProgress experience;
    NoAnalytics analytics;
    std::vector<std::string> errors;
    double fps = 60.0;
    float countdown = 0.2f;

    Character::CharacterProvider* provider = nullptr;
    ObjectPoolProvider* pools = nullptr;
    engine::Container* sceneContainer = nullptr;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-objects-XXXXXX").string();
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
        Corvel::PlayerPrefsStorage::SetGuideLevelComplete();

        repository = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        rewards = std::make_shared<Corvel::RewardService>("RewardService",
                                                          Corvel::RewardService::Settings{repository});

        LevelManagement::RegisterStandardMapTypes(registry);
        LevelManagement::RegisterLevelMapTypes(registry);
        RegisterObjectMapTypes(registry);
        const std::string catalogue =
            R"({ "chapterName": "Objects", "themes": [ { "theme": "Laboratory", "name": "Lab" } ],
          "guideLevel": { "id": "guide", "name": "Guide", "map": ")" +
            guideMap + R"(" },
          "levels": [ { "id": ")" +
            levelId + R"(", "name": "Objects", "map": ")" + mapFile + R"(" } ] })";
        pack = LevelManagement::LevelsPackLoader(folder).Parse(catalogue, "objects.json");

        auto& world = engine->GetWorld();
        characterSettings.fsm.playerDeathStateDuration = 1.f;
        world.RegisterTemplate(
            "Character", [this](engine::Object& r) { Character::BuildCharacter(r, characterSettings); });
        LevelManagement::LevelTemplates::RegisterPack(world, *pack, registry, folder);

        app = std::make_unique<engine::ApplicationContext>(*engine);
        app->AddInstaller<Installers::GlobalLevelsDataInstaller>(repository, pack);
        app->AddInstaller([this](engine::Container& c) {
            c.BindInstance(*repository);
            c.BindInstance(*rewards);
        });
        world.RegisterScene("Level", [this](engine::Scene& s) { BuildScene(s); });
    }

    void BuildScene(engine::Scene& s) {
        engine::Object& context = s.CreateObject("Context");
        context.Add<Bootstrap::GameLevelSceneBootstrapper>();
        engine::Object& levels = s.CreateObject("Levels");
        engine::Object& systems = s.CreateObject("Systems");
        auto& characterProvider = systems.Add<Character::CharacterProvider>();
        auto& levelStatesHandler = systems.Add<LevelManagement::LevelStatesHandler>();
        auto& levelStopwatch =
            systems.Add<Statistics::LevelStopwatch>(Statistics::LevelStopwatch::Settings{countdown});
        auto& objectPools = systems.Add<ObjectPoolProvider>();

        auto& sceneContext = context.Add<engine::SceneContext>();
        sceneContext.AddInstaller<Installers::LevelEssentialsInstaller>(
            LevelManagement::LevelSwitcher::Settings{&levels}, &levelStatesHandler);
        sceneContext.AddInstaller<Installers::StatisticsInstaller>(levelStopwatch);
        sceneContext.AddInstaller([this, &characterProvider, &objectPools](engine::Container& c) {
            c.Bind<Character::CharacterProvider>().FromInstance(characterProvider);
            c.Bind<Character::CharacterEssentials>().FromInstance(essentials);
            c.Bind<Multiplayer::CharacterSpawner>().AsSingle();
            c.Bind<Character::ICharacterInputProvider>().FromInstance(input);
            c.Bind<ObjectPoolProvider>().FromInstance(objectPools);
            c.BindInterfacesAndSelfTo<Character::CharactersRoomTracker, Room::IPlayerRoomEvents,
                                      Room::IPlayerBody>()
                .AsSingle();
            c.Bind<UI::IRunResultView>().FromInstance(podium);
            c.Bind<UI::IWinPanelView>().FromInstance(panel);
            c.Bind<UI::ILevelProgressView>().FromInstance(experience);
            c.Bind<LevelManagement::ILevelAnalytics>().FromInstance(analytics);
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

    /// Loads the level scene and runs until the countdown is over.
    void LoadLevel() {
        auto& world = engine->GetWorld();
        world.LoadScene("Level");
        Frame();
        Frame();
        engine::Scene& s = world.ActiveScene();
        provider = s.FindFirst<Character::CharacterProvider>();
        pools = s.FindFirst<ObjectPoolProvider>();
        sceneContainer = &engine::SceneContext::Find(s)->GetContainer();
        Run(countdown + 0.1);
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

    [[nodiscard]] Character::CharacterObject& Cat() const {
        if (!provider || !provider->Character()) throw std::logic_error("no cat in the level");
        return *provider->Character();
    }
    [[nodiscard]] engine::Object& CatObject() const { return Cat().GetObject(); }
    [[nodiscard]] engine::Vec2 CatPosition() const { return CatObject().Position2(); }
    [[nodiscard]] engine::Vec2 CatVelocity() const { return Movement().CharacterRigidbody2D()->Velocity(); }
    [[nodiscard]] bool CatDead() const { return Cat().CharacterFSM()->IsDead(); }
    [[nodiscard]] Character::CharacterMovement& Movement() const { return *Cat().GetCharacterMovement(); }
    /// Puts the living cat at `at`, still.
    void PlaceCat(engine::Vec2 at) { Movement().SpawnAndResetAtPosition(at); }
    [[nodiscard]] LevelManagement::CheckpointLoader& Checkpoints() const {
        return sceneContainer->Resolve<LevelManagement::CheckpointLoader>();
    }
    /// Counts the cat's deaths from now on.
    int* CountDeaths() {
        auto counter = std::make_shared<int>(0);
        deathCounters.push_back(counter);
        Cat().GetDeath()->Died.Connect([counter](engine::Object&) { ++*counter; });
        return counter.get();
    }
    /// The object built for the map object of that name.
    [[nodiscard]] engine::Object& Named(const std::string& name) const {
        auto* level = sceneContainer->Resolve<LevelManagement::LevelSwitcher>().CurrentLevelInstance();
        if (!level) throw std::logic_error("no level");
        engine::Object* found = nullptr;
        level->GetObject().ForEachInTree([&](engine::Object& o) {
            if (!found && o.Name() == name) found = &o;
        });
        if (!found) throw std::logic_error("no object named " + name);
        return *found;
    }
    [[nodiscard]] bool Has(const std::string& name) const {
        try {
            (void)Named(name);
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }
    template <class T>
    [[nodiscard]] T& Part(const std::string& name) const {
        T* t = Named(name).GetInChildren<T>(true);
        if (!t) throw std::logic_error(name + " has no such component");
        return *t;
    }
    [[nodiscard]] std::string FirstError() const { return errors.empty() ? std::string() : errors.front(); }

private:
    std::vector<std::shared_ptr<int>> deathCounters;
};

}  // namespace Lumiro::Objects::testing
