#pragma once

#include <memory>

#include "foundation/kit/ui/game_ui_service.h"

namespace engine {
class Engine;
}
namespace device {
class CloudConfig;
}
namespace Brindle {
class CameraShakeService;
class EventBusService;
class LoggerService;
class MusicService;
class ObjectPoolService;
class RemoteConfig;
class SceneService;
class ServiceContainer;
class SoundService;
}  // namespace Brindle
namespace Corvel {
class RewardService;
class UserStorageService;
namespace Repository {
class UserRepository;
}
}  // namespace Corvel

namespace Lumiro::Shop {
struct ShopCatalogues;
}

namespace app {

struct GameConfig;

/// The game's services, made once by the Game, in the order they start. The container starts them one
/// after the other before the first real scene; each lives for the whole run.
struct GameServices {
    std::shared_ptr<Brindle::LoggerService> logger;  ///< First, so that it records every start.
    std::shared_ptr<Brindle::SceneService> scenes;
    std::shared_ptr<Brindle::MusicService> music;
    std::shared_ptr<Brindle::SoundService> sound;
    /// The skins, graffiti, season pass and offers, checked against each other at start.
    std::shared_ptr<const Lumiro::Shop::ShopCatalogues> catalogues;
    std::shared_ptr<Corvel::Repository::UserRepository> userRepository;
    std::shared_ptr<Corvel::UserStorageService> userStorage;  ///< Loads storage.json into the repository.
    std::shared_ptr<Corvel::RewardService> rewards;
    std::shared_ptr<Brindle::ObjectPoolService> pools;
    std::shared_ptr<Brindle::EventBusService> eventBus;
    std::shared_ptr<Brindle::CameraShakeService> cameraShake;
    std::shared_ptr<Brindle::RemoteConfig> remoteConfig;
    std::shared_ptr<Brindle::GameUIService<Brindle::GameUI>> gameUI;
    std::shared_ptr<Brindle::ServiceContainer> container;  ///< All of the above, in that order.
};

/// Makes the services for `engine`. `cloud` must outlive them. Throws when the game's data cannot be
/// read (the message names the file).
std::unique_ptr<GameServices> MakeGameServices(engine::Engine& engine, const GameConfig& config,
                                               device::CloudConfig& cloud);

}  // namespace app
