/*
 * Builds the game's services bottom-up, so that a constructor is handed collaborators which
 * already exist: music goes to the scenes, the catalogues' season pass to the user repository, and
 * that repository to storage and rewards. The results are kept in one struct of shared pointers.
 * The container built at the end holds the services in start order, which differs from the order
 * of making.
 */
#include "app/game_services.h"

#include "app/game.h"
#include "app/options.h"
#include "app/scenes/scene_names.h"
#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/audio/sound_service.h"
#include "foundation/kit/camera/camera_shake_service.h"
#include "foundation/kit/events/event_bus_service.h"
#include "foundation/kit/logger_service.h"
#include "foundation/kit/pool/object_pool_service.h"
#include "foundation/kit/remote_config.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/kit/service_container.h"
#include "foundation/kit/ui/game_ui_service.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/repository/user_storage_service.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/catalogues/shop_catalogues.h"
#include "publisher/core/vantorel.h"

namespace app {

std::unique_ptr<GameServices> MakeGameServices(engine::Engine& engine, const GameConfig& config,
                                               device::CloudConfig& cloud) {
    const engine::Folders& folders = engine.GetFolders();
    auto s = std::make_unique<GameServices>();

    // The log file is rewritten after every message, so only developers keep one.
    s->logger = std::make_shared<Brindle::LoggerService>(
        engine, folders.Data(), Brindle::LoggerService::Settings{.autoSave = config.developer});
    s->music = std::make_shared<Brindle::MusicService>(engine);
    // The settings copy the pointer in s->music at this moment, so the music service has to be
    // made first; the other way round the scenes would get a null pointer.
    s->scenes = std::make_shared<Brindle::SceneService>(
        engine,
        Brindle::SceneService::Settings{.musicService = s->music, .emptySceneName = SceneNames::Empty});
    s->sound = std::make_shared<Brindle::SoundService>(engine);

    Corvel::Repository::UserRepository::Settings user;
    user.applicationVersion = std::string(Version());
    // Loading can throw. The unique_ptr then unwinds and releases the services made so far, so the
    // caller never sees a half-filled struct.
    s->catalogues = std::make_shared<const Lumiro::Shop::ShopCatalogues>(
        Lumiro::Shop::ShopCatalogues::Load(folders.Assets() / "data"));
    user.battlePassConfig = s->catalogues->battlePass;
    // Holds the engine by reference and asks for the time on each call, so the engine must outlive
    // the repository.
    user.utcNow = [&engine] { return engine.GetTime().UtcNow(); };
    s->userRepository = std::make_shared<Corvel::Repository::UserRepository>(std::move(user));
    // Connected before storage and rewards receive the repository, so an event raised through
    // either of them already finds this handler.
    s->userRepository->OnAnalyticsEvent.Connect(
        [](const std::string& name, const std::string& context) { Vantorel::SendEvent(name, context); });
    s->userStorage = std::make_shared<Corvel::UserStorageService>(
        "UserStorageService",
        Corvel::UserStorageService::Settings{.storeType = Brindle::StoreType::Persistent,
                                             .dataFolder = folders.Data()},
        s->userRepository);
    s->rewards = std::make_shared<Corvel::RewardService>(
        "RewardService", Corvel::RewardService::Settings{.userRepository = s->userRepository});

    s->pools = std::make_shared<Brindle::ObjectPoolService>(engine.GetWorld());
    s->eventBus = std::make_shared<Brindle::EventBusService>();
    s->cameraShake = std::make_shared<Brindle::CameraShakeService>(engine);
    s->remoteConfig = std::make_shared<Brindle::RemoteConfig>(
        cloud, Brindle::RemoteConfig::Settings{.appAttributes = {.appVersion = std::string(Version())}});
    s->gameUI = std::make_shared<Brindle::GameUIService<Brindle::GameUI>>(
        engine.GetWorld(),
        Brindle::GameUIService<Brindle::GameUI>::Settings{.gameUITemplate = SceneNames::GameUI});

    // The order of this list is the order of starting, so scenes come before music although music
    // was made earlier. The catalogues and the repository are left out and are reached through the
    // struct or the services that hold them.
    s->container = std::make_shared<Brindle::ServiceContainer>(std::vector<std::shared_ptr<Brindle::Service>>{
        s->logger, s->scenes, s->music, s->sound, s->userStorage, s->rewards, s->pools, s->eventBus,
        s->cameraShake, s->remoteConfig, s->gameUI});
    return s;
}

}  // namespace app
