/*
 * Composes a playable level scene without a window or real time: SetUp prepares the engine, user
 * data, map types, catalogue and templates, and LoadLevel then loads the scene and finds its
 * parts. Derived rigs fill in the hooks, which run at fixed points of these two steps and of the
 * scene's construction. Time moves only through Frame, which Run and RunUntil repeat, so tests
 * proceed in simulated seconds at the chosen frame rate. The scene's containers refer to members
 * of the rig, so TearDown takes the world and engine apart while those members still exist.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/application_context.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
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
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::LevelManagement::level_testing {

/// Input held by the test.
struct HeldInput final : Character::ICharacterInputProvider {
    // Both values hold until the test changes them, so a single assignment keeps the cat running
    // over many frames.
    float force = 0.f;
    bool jump = false;
    // Reports the held state and does not reset it: while jump is true, each call answers true.
    bool IsJump() override { return jump; }
    float GetHorizontalMoveForce() override { return force; }
};

/// What the level scene calls of the menus; a rig that does not watch them binds these.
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
struct NoAnalytics final : ILevelAnalytics {
    void LevelStart(int, std::string_view) override {}
    void LevelComplete(int, std::string_view) override {}
};

/// The level scene as the game composes it, on a simulated clock over a fresh data folder: the
/// application's context with a catalogue, the scene's context with the level's installers, the
/// start-up first, then the conductor and the stopwatch, the real cat, checkpoint loader and room
/// tracker. The cat takes `input`. A derived rig gives the catalogue, its map types and templates, and
/// whatever else its scene holds, through the hooks below.
struct LevelSceneRig : ::testing::Test {
    // A temporary folder of this test's own; it holds the engine's data and is deleted in
    // TearDown.
    std::filesystem::path root;
    // Declared before the engine, which is built on it and reads its time from it.
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ApplicationContext> app;
    std::unique_ptr<Corvel::PlayerPrefsStorage> prefs;
    MapTypeRegistry registry;
    std::shared_ptr<LevelsPack> pack;
    std::shared_ptr<Corvel::Repository::UserRepository> repository;
    std::shared_ptr<Corvel::RewardService> rewards;
    HeldInput input;
    Character::CharacterEssentials essentials;
    Character::CharacterSettings characterSettings;
    // Errors and exceptions logged since SetUp, without markup tags; a test of a normal run
    // expects it to be empty.
    std::vector<std::string> errors;
    // Frames per simulated second. It is read on each frame, so a derived SetUp may set it after
    // calling this one.
    double fps = 60.0;
    // Seconds of countdown before the run. The value is read when the scene is built, so change it
    // before LoadLevel.
    float countdown = 3.f;
    bool startUpLast = false;  ///< Creates the start-up after the parts that read the level.

    // The scene's parts, found after the load.
    LevelStatesHandler* handler = nullptr;
    Statistics::LevelStopwatch* stopwatch = nullptr;
    Character::CharacterProvider* provider = nullptr;
    // Owned by the scene's context; null until LoadLevel has run, and the accessors that resolve
    // from it need it set.
    engine::Container* sceneContainer = nullptr;

    void SetUp() override {
        // mkdtemp replaces the six X characters in place, which is why it gets a writable string,
        // and the folder's name is read back from that string afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-level-XXXXXX").string();
        // A failure leaves SetUp at this point with no engine made; TearDown allows for that.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::EngineSettings settings;
        settings.folders.dataDir = root / "data";
        engine = std::make_unique<engine::Engine>(clock, settings);
        engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
        // The listener captures the rig, so the engine must go before the errors list does;
        // TearDown sees to this.
        engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception)
                errors.push_back(engine::Log::StripTags(message));
        });
        prefs = std::make_unique<Corvel::PlayerPrefsStorage>(engine->GetPreferences());

        repository = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        // Starts from a blank user, so money, records and names do not carry over between tests.
        // The callback does nothing.
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        // Works on the same repository as the level, so rewards and records end up with one user.
        rewards = std::make_shared<Corvel::RewardService>("RewardService",
                                                          Corvel::RewardService::Settings{repository});

        RegisterStandardMapTypes(registry);
        RegisterLevelMapTypes(registry);
        // The hook runs from SetUp and not from a constructor, so the derived rig's override is
        // the one called. Its types join the registry before the pack's templates are registered
        // with it.
        RegisterMapTypes(registry);
        const std::filesystem::path maps = MapFolder();
        pack = LoadPack(maps);

        auto& world = engine->GetWorld();
        // The cat stays dead for one simulated second. The race test relies on this when it
        // expects the clock to have gone on by more than 900 ms after a death.
        characterSettings.fsm.playerDeathStateDuration = 1.f;
        world.RegisterTemplate(
            "Character", [this](engine::Object& r) { Character::BuildCharacter(r, characterSettings); });
        RegisterTemplates(world);
        // Needs the loaded pack and the complete registry, so it follows both.
        LevelTemplates::RegisterPack(world, *pack, registry, maps);

        app = std::make_unique<engine::ApplicationContext>(*engine);
        app->AddInstaller<Installers::GlobalLevelsDataInstaller>(repository, pack);
        // Binds the objects themselves; the rig's shared pointers keep them alive while the
        // containers refer to them.
        app->AddInstaller([this](engine::Container& c) {
            c.BindInstance(*repository);
            c.BindInstance(*rewards);
        });
        // This merely registers the scene. BuildScene runs when the scene is loaded, so a test can
        // still change countdown, startUpLast or the character settings after SetUp.
        world.RegisterScene("Level", [this](engine::Scene& s) { BuildScene(s); });
    }

    void TearDown() override {
        // Scene objects go first, while the containers, preferences and engine they may refer to
        // still exist. The check covers a SetUp that stopped before making the engine.
        if (engine) engine->GetWorld().Clear();
        // From here the parts go in the reverse of their creation: the application context and the
        // preferences were both built on the engine.
        app.reset();
        prefs.reset();
        engine.reset();
        std::error_code ec;
        // Runs after the engine is gone, so it no longer uses the folder. The error code keeps a
        // failed deletion from throwing out of TearDown.
        std::filesystem::remove_all(root, ec);
    }

    /// Loads the level scene (at the end of a frame), runs its first frames and finds its parts.
    void LoadLevel() {
        auto& world = engine->GetWorld();
        world.LoadScene("Level");
        // The load takes place at the end of this frame, so the second call is the first full
        // frame of the new scene.
        Frame();
        Frame();
        engine::Scene& s = world.ActiveScene();
        handler = s.FindFirst<LevelStatesHandler>();
        stopwatch = s.FindFirst<Statistics::LevelStopwatch>();
        provider = s.FindFirst<Character::CharacterProvider>();
        // Set before FindParts, because a derived rig may resolve its parts from this container.
        sceneContainer = &engine::SceneContext::Find(s)->GetContainer();
        FindParts(s);
    }

    // The clock and the engine move by the same step, which keeps clock readings and frame time
    // together: at 60 frames a second both advance by 1/60 s.
    void Frame() {
        clock.Advance(1.0 / fps);
        engine->RunFrame(1.0 / fps);
    }
    // Rounds to the nearest whole number of frames: 0.1 s at 144 frames a second is 14.4, so 14
    // frames run. Adding 0.5 also saves a frame when the product falls just short of a whole
    // number.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) Frame();
    }
    // Tests the condition before each frame, so one that already holds costs no time. With 3 s at
    // 60 frames a second it runs at most 180 frames and checks once more after the last; the
    // result tells whether the condition was met or the time ran out.
    template <class F>
    bool RunUntil(F&& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Also answers false before LoadLevel, when there is no provider yet.
    [[nodiscard]] bool HasCat() const { return provider && provider->Character(); }
    [[nodiscard]] Character::CharacterObject& Cat() const {
        // An exception ends the test with a clear message, where a null cat would crash the whole
        // test program.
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
    [[nodiscard]] CheckpointLoader& Checkpoints() const {
        return sceneContainer->Resolve<CheckpointLoader>();
    }
    // May be null; callers that need a level have to check it.
    [[nodiscard]] LevelInfo* CurrentLevel() const {
        return sceneContainer->Resolve<LevelSwitcher>().CurrentLevelInstance();
    }

protected:
    /// Where the catalogue's maps and recordings are.
    [[nodiscard]] virtual std::filesystem::path MapFolder() const = 0;
    /// The catalogue, read from `maps`.
    [[nodiscard]] virtual std::shared_ptr<LevelsPack> LoadPack(const std::filesystem::path& maps) = 0;
    /// Map types beyond the standard and level ones.
    virtual void RegisterMapTypes(MapTypeRegistry&) {}
    /// Templates beyond the cat.
    virtual void RegisterTemplates(engine::World&) {}
    /// Components of the scene's "Systems" object beyond the conductor, stopwatch and cat provider.
    virtual void AddSystems(engine::Object&, engine::SceneContext&) {}
    /// Binds the menus' views and the analytics that the level calls.
    virtual void BindViews(engine::Container& c) {
        // These defaults ignore what the level tells them. A rig that watches the calls overrides
        // the whole function and binds its own views.
        c.Bind<UI::IRunResultView>().FromInstance(noPodium);
        c.Bind<UI::IWinPanelView>().FromInstance(noPanel);
        c.Bind<UI::ILevelProgressView>().FromInstance(noProgress);
        c.Bind<ILevelAnalytics>().FromInstance(noAnalytics);
    }
    /// Finds the derived rig's parts once the level is loaded.
    virtual void FindParts(engine::Scene&) {}

private:
    void BuildScene(engine::Scene& s) {
        // The start-up comes first: whatever reads the level is created after it has built the level.
        engine::Object& context = s.CreateObject("Context");
        // Just one of the two startUpLast branches applies, so the scene gets a single start-up:
        // here on the first object, or below on an object of its own created after Levels and
        // Systems.
        if (!startUpLast) context.Add<Bootstrap::GameLevelSceneBootstrapper>();
        engine::Object& levels = s.CreateObject("Levels");
        engine::Object& systems = s.CreateObject("Systems");
        if (startUpLast) s.CreateObject("Start-up").Add<Bootstrap::GameLevelSceneBootstrapper>();
        // The components are created before the installers are added, as the installers take
        // references or pointers to them.
        auto& characterProvider = systems.Add<Character::CharacterProvider>();
        auto& levelStatesHandler = systems.Add<LevelStatesHandler>();
        auto& levelStopwatch =
            systems.Add<Statistics::LevelStopwatch>(Statistics::LevelStopwatch::Settings{countdown});

        auto& sceneContext = context.Add<engine::SceneContext>();
        sceneContext.AddInstaller<Installers::LevelEssentialsInstaller>(LevelSwitcher::Settings{&levels},
                                                                        &levelStatesHandler);
        sceneContext.AddInstaller<Installers::StatisticsInstaller>(levelStopwatch);
        // Lets the derived rig add its components and installers after the essentials and the
        // stopwatch, and before the installer with the cat and the views.
        AddSystems(systems, sceneContext);
        // characterProvider is itself a reference, so the capture refers to the component and
        // stays valid after BuildScene has returned.
        sceneContext.AddInstaller([this, &characterProvider](engine::Container& c) {
            c.Bind<Character::CharacterProvider>().FromInstance(characterProvider);
            // This and the input are bound as the rig's own members, so what a test sets in input
            // reaches the cat directly.
            c.Bind<Character::CharacterEssentials>().FromInstance(essentials);
            c.Bind<Multiplayer::CharacterSpawner>().AsSingle();
            c.Bind<Character::ICharacterInputProvider>().FromInstance(input);
            // One tracker stands behind the class and both room interfaces, so those who ask for
            // any of the three share the same state.
            c.BindInterfacesAndSelfTo<Character::CharactersRoomTracker, Room::IPlayerRoomEvents,
                                      Room::IPlayerBody>()
                .AsSingle();
            // Runs when the container is being filled, so an override has to have its views ready
            // by then; members of the rig are.
            BindViews(c);
        });
    }

    // Bound by reference in the default BindViews, hence members of the rig and not locals of that
    // function.
    NoPodium noPodium;
    NoPanel noPanel;
    NoProgress noProgress;
    NoAnalytics noAnalytics;
};

}  // namespace Lumiro::LevelManagement::level_testing
