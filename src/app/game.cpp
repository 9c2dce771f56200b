/*
 * Assembles the whole game and takes it apart again. ResolveConfig turns the options into folders
 * and settings; the constructor then builds devices, engine, publisher kit and services, each from
 * the ones before it. Start registers templates, installers, scenes and load hooks with the world
 * and ends by loading the first scene, which sets the registered builders to work. Many of these
 * builders hold the Game pointer or raw pointers to its parts, so the order of construction and
 * the explicit order in the destructor both matter.
 */
#include "app/game.h"

#include <system_error>

#include <fmt/format.h>

#include "app/desktop_devices.h"
#include "app/game_music.h"
#include "app/game_services.h"
#include "app/game_sounds.h"
#include "app/level_content.h"
#include "app/scenes/boot_scene.h"
#include "app/scenes/level_scene.h"
#include "app/scenes/main_menu_scene.h"
#include "app/scenes/scene_names.h"
#include "app/scenes/scene_templates.h"
#include "engine/inject/application_context.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/boot/lumiro_config.h"
#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/currency_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/repository/user_storage_service.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/character/input/steering_slot.h"
#include "gameplay/graffiti/default_graffiti_setter.h"
#include "gameplay/graffiti/graffiti_database.h"
#include "gameplay/level/installers/global_levels_data_installer.h"
#include "gameplay/level/states/level_states_behaviours.h"
#include "gameplay/rivals/profiles/nickname_database.h"
#include "gameplay/rooms/themes/room_theme_library.h"
#include "menus/tutorial/tutorial_sequences_file.h"
#include "menus/widgets/save_problem_notice.h"
#include "publisher/core/vantorel.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_config.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/cross_promo/cross_promo_features.h"
#include "publisher/features/vantorel_features.h"

namespace app {
namespace {

// Checks the result with is_directory as well as the error code, so success means that a folder
// really is there. A folder that already exists is accepted.
void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error(
            fmt::format("cannot create the folder {}: {}; pass --data-dir with a writable folder",
                        folder.string(), error ? error.message() : "a file is in the way"));
    }
}

}  // namespace

// Fills only the folders, the settings and the developer flag. The seed, the audio output and the
// offline and address options keep the defaults of GameConfig, and a tool that wants others
// changes them before it makes the Game.
GameConfig ResolveConfig(const Options& options) {
    GameConfig config;
    config.folders.dataDir = options.dataDir;
    engine::Folders folders(config.folders);
    std::filesystem::path defaults = folders.Assets() / "data" / "settings.json";
    // settings.json doubles as the test for the assets. It comes before the folders are created,
    // so a run without assets leaves no empty data or cache folder behind.
    if (!std::filesystem::is_regular_file(defaults)) {
        throw std::runtime_error(
            fmt::format("the game's assets are missing (no {}); build it with ./play", defaults.string()));
    }
    CreateFolder(folders.Data());
    CreateFolder(folders.Cache());
    config.settings = LoadAppSettings(defaults, options.settingsFile);
    config.developer = options.developer;
    return config;
}

// Builds in dependency order: the kit takes the engine and the devices, the ads take the kit, and
// the features and the cross promotion take both. Moving one up would dereference a pointer that
// is still null.
Game::Game(const engine::Clock& clock, GameConfig c) : config(std::move(c)) {
    engine::EngineSettings settings;
    settings.seed = config.seed;
    settings.folders = config.folders;
    settings.audioOutput = config.audio;
    settings.hugePagesAfterLoads = true;
    // A separate Folders made from the same settings the engine gets, because the devices need
    // their paths before the engine exists.
    engine::Folders folders(config.folders);
    // The flag is inverted on the way: offline in the config becomes online = false for the
    // devices.
    devices = std::make_unique<DesktopDevices>(folders.Data(), folders.Cache(), !config.offline,
                                               config.openAddresses);
    engine = std::make_unique<engine::Engine>(clock, settings);
    // The platform device is made before the engine and is joined to it here, before the kit
    // receives both.
    devices->platform.Attach(*engine);

    VantorelSpace::VantorelSettings publisher =
        VantorelSpace::VantorelSettings::FromSettingsJson(config.settings.document);
    // Set after the settings document is read, so the program's own version and the shipped file
    // replace whatever FromSettingsJson put in these two fields.
    publisher.appVersion = std::string(Version());
    publisher.builtInDocument = engine->GetFolders().Assets() / "data" / "remote_config.json";
    kit = std::make_unique<VantorelSpace::VantorelKit>(
        *engine, std::move(publisher),
        VantorelSpace::VantorelDevices{devices->native, devices->attribution, devices->platform});
    // The ads wrapper plugs itself into the kit; the features start on the first scene's load.
    ads = std::make_unique<VantorelSpace::VantorelAds>(
        *kit,
        VantorelSpace::VantorelAdsDevices{devices->mediation, devices->headerBidding, devices->adQuality},
        VantorelSpace::VantorelAdsSettings::FromSettingsJson(config.settings.document));
    features = std::make_unique<VantorelSpace::VantorelFeatures>(*kit, *ads, devices->notifications);

    playerPrefs = std::make_unique<Corvel::PlayerPrefsStorage>(engine->GetPreferences());
    services = MakeGameServices(*engine, config, devices->cloud);
    levels = std::make_unique<LevelContent>(engine->GetFolders().Assets());
    music = std::make_unique<GameMusic>(engine->GetAudio());
    sounds = std::make_unique<GameSounds>(engine->GetAudio());
    levelAnalytics = std::make_unique<Lumiro::LevelManagement::VantorelLevelAnalytics>();
    steering = std::make_shared<Lumiro::Character::SteeringSlot>();

    // The offers credit their gems to the player's data once it has loaded.
    std::shared_ptr<Corvel::Repository::UserRepository> user = services->userRepository;
    // The two callbacks hold their own shared pointer to the user repository, so it stays alive
    // for them even after the services are reset. playerDataReady reports whether the data has
    // loaded, and creditGems adds to the Hard currency without checking that itself.
    crossPromo = std::make_unique<VantorelSpace::CrossPromoFeatures>(
        *kit, *ads,
        VantorelSpace::CrossPromoDevices{devices->webViews, devices->videos, devices->packages,
                                         devices->platform},
        VantorelSpace::CrossPromoSettings{
            .adsContent = folders.Assets() / "data" / "cross_promo_ads.json",
            .windowContent = folders.Assets() / "data" / "cross_promo_window.json",
            .assetFolder = folders.Assets() / "web",
            .cacheFolder = folders.Cache(),
            .dataFolder = folders.Data(),
            .playerDataReady = [user] { return user->HasData(); },
            .creditGems =
                [user](int gems) {
                    user->Currency().Add(gems, Corvel::Repository::CurrencyAccessor::Category::Hard);
                },
            .developer = config.developer});
}

// The resets are written out because the members' own order would not do: levels is declared after
// the engine and would be destroyed before it, while the world's templates still use it. The
// objects built on the kit go before the kit, and the kit before the engine. What is not reset
// here ends afterwards in reverse order of declaration, among it the level analytics and the
// steering slot, which level scenes are given, and the devices near the very end.
Game::~Game() {
    // The world's boot still holds the services; they end with its objects, inside the engine.
    services.reset();
    playerPrefs.reset();
    crossPromo.reset();
    features.reset();
    ads.reset();
    kit.reset();
    application.reset();
    sounds.reset();
    music.reset();
    engine.reset();
    levels.reset();
}

// Every level scene is handed this same slot, so a driver set once also reaches levels that are
// built later.
void Game::SetInputOverride(Lumiro::Character::ICharacterInputProvider* driver) {
    steering->SetDriver(driver);
}

// Everything is registered before LoadScene at the end, since scenes refer to each other and to
// templates by name.
void Game::Start() {
    engine::World& world = engine->GetWorld();
    world.RegisterTemplate(SceneNames::FadeTransition, BuildFadeTransition);
    world.RegisterTemplate(SceneNames::GameUI, BuildGameUI);
    levels->RegisterTemplates(world);

    // What every scene's context inherits: the level catalogue's progress, the player and the tally.
    application = std::make_unique<engine::ApplicationContext>(*engine);
    application->AddInstaller<Lumiro::Installers::GlobalLevelsDataInstaller>(services->userRepository,
                                                                             levels->Pack());
    // Captures raw pointers to the services and the level content, so it may run only while both
    // exist.
    application->AddInstaller([s = services.get(), content = levels.get()](engine::Container& c) {
        c.BindInstance(*s->userRepository);
        c.BindInstance(*s->rewards);
        c.BindInstance(content->Themes());
    });
    application->AddInstaller([graffiti = levels->Graffiti()](engine::Container& c) {
        c.Bind<Lumiro::Graffiti::GraffitiDatabase>().FromInstance(*graffiti);
    });

    // The level's race tune is started by the level scene itself (LevelMusic): it depends on the theme.
    Brindle::SceneData::Settings fade{.transition = SceneNames::FadeTransition, .music = nullptr};
    // Used twice: for the start scene of the boot and for the way back from a level, so both enter
    // the menu with the same fade and tune.
    Brindle::SceneData::Settings toMenu{.transition = SceneNames::FadeTransition, .music = music->Menu()};
    Brindle::GameConfig::Settings boot{
        .serviceContainer = services->container,
        .startScene = std::make_shared<Brindle::SceneData>(SceneNames::MainMenu, toMenu),
        .productName = "Lumiro"};
    // publisherReady is a function, not a value, because the kit is not started yet at this point:
    // its init is only hooked further down and runs with the first scene load.
    Lumiro::LumiroConfig::Settings lumiro{
        .levelScene = std::make_shared<Brindle::SceneData>(SceneNames::Level, fade),
        .publisherReady = [] { return Vantorel::initialized(); },
        .guideLevelComplete = {}};
    auto game = std::make_shared<Lumiro::LumiroConfig>(std::move(boot), std::move(lumiro));

    // The builder shares ownership of the config, so it outlives this function for as long as the
    // scene stays registered.
    world.RegisterScene(SceneNames::Boot, [game](engine::Scene& scene) {
        BuildBootScene(scene, {.game = game, .version = std::string(Version())});
    });
    // Only a camera: the old scene's art can go before the next one loads.
    world.RegisterScene(SceneNames::Empty, [](engine::Scene& scene) {
        scene.CreateObject("MainCamera")
            .Add<engine::Camera>(engine::Camera::Settings{.clearColor = ClearColor});
    });
    // Read once here and shared as const, so building the menu again does not read the file again.
    // The tutorials below are shared the same way by the menu and the level.
    auto nicknames = std::make_shared<const Lumiro::Data::NicknameDatabase>(
        Lumiro::Data::NicknameDatabase::Load(engine->GetFolders().Assets() / "data" / "nicknames.json"));
    auto tutorials = std::make_shared<const Lumiro::Tutorial::TutorialSequencesFile>(
        Lumiro::Tutorial::TutorialSequencesFile::Load(engine->GetFolders().Assets() / "data" /
                                                      "tutorials.json"));
    // The menu's own fade covers the way into the race, so the level's scene data has none.
    auto race = std::make_shared<Brindle::SceneData>(SceneNames::Level);
    world.RegisterTemplate(MenuTransitionTemplate, BuildMenuTransition);
    world.RegisterTemplate("RateUsPopup",
                           [this](engine::Object& root) { BuildRateUsPopup(root, levels->CatSkeleton()); });
    // Captures this and looks up services and levels when the scene is built, not now. The Game
    // must therefore stay at its address, which the deleted copy operations ensure.
    world.RegisterScene(SceneNames::MainMenu, [this, nicknames, race, tutorials](engine::Scene& scene) {
        BuildMainMenuScene(scene, {.catSkeleton = levels->CatSkeleton(),
                                   .skins = levels->Skins(),
                                   .catalogues = services->catalogues,
                                   .nicknames = nicknames,
                                   .scenes = services->scenes.get(),
                                   .music = services->music.get(),
                                   .levelScene = race,
                                   .tutorials = tutorials,
                                   .developer = config.developer,
                                   .setDefaultGraffiti =
                                       [this] {
                                           // Both pointers are followed at the moment of the call,
                                           // so the callback works on the current player's
                                           // repository and needs the services to be alive.
                                           Lumiro::Graffiti::DefaultGraffitiSetter::SetGraffiti(
                                               *services->userRepository, *levels->Graffiti());
                                       },
                                   .mediation = &devices->mediation});
    });
    // Back to the menu with its tune.
    auto mainMenu = std::make_shared<Brindle::SceneData>(SceneNames::MainMenu, toMenu);
    // A level can be entered in two ways: from the boot with the fade scene data, or from the menu
    // with the race data, which has no transition. Both name this scene and run this builder.
    world.RegisterScene(SceneNames::Level, [this, mainMenu, tutorials](engine::Scene& scene) {
        BuildLevelScene(scene, {.steering = steering,
                                .analytics = levelAnalytics.get(),
                                .developer = config.developer,
                                .setDefaultGraffiti =
                                    [this] {
                                        Lumiro::Graffiti::DefaultGraffitiSetter::SetGraffiti(
                                            *services->userRepository, *levels->Graffiti());
                                    },
                                .scenes = services->scenes.get(),
                                .mainMenu = mainMenu,
                                .musicService = services->music.get(),
                                .music = music.get(),
                                .tutorials = tutorials});
    });

    // A save that fails (a full disk, a read-only folder) is told to the player over every screen.
    world.AddLoadHook(engine::World::LoadHookTime::AfterFirstScene, [this] {
        auto& notice = Lumiro::UI::SaveProblemNotice::Create(engine->GetWorld());
        auto report = [&notice](const engine::IoResult<>& written) { notice.Report(written); };
        engine->GetPreferences().Written.Connect(notice, report);
        services->userStorage->SaveWritten.Connect(notice, report);
    });
    // The publisher kit starts before the first scene; the boot waits for it before leaving.
    world.AddLoadHook(engine::World::LoadHookTime::BeforeFirstScene, [] { VantorelConfig::init(); });
    // Has to stay last: a hook for the time before the first scene would come too late if it were
    // added after this call.
    world.LoadScene(FirstScene);
}

}  // namespace app
