#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "foundation/kit/service_container.h"

namespace Brindle {

class SceneData;

/// How the game boots: the services to start, then the first scene. Owned by app/ (shared), handed to
/// the boot scene's GameStartup. A game derives its own to change the sequence (see LumiroConfig).
class GameConfig {
public:
    struct Settings {
        std::shared_ptr<ServiceContainer> serviceContainer;  ///< May be empty: nothing to start.
        std::shared_ptr<const SceneData> startScene;         ///< Loaded after start-up (the main menu).
        std::string productName = "Lumiro";                  ///< As the start-up log lines name the game.
    };

    explicit GameConfig(Settings settings);
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;
    virtual ~GameConfig();

    /// Starts the services, then loads `startScene` through the registered SceneService (passing
    /// through the empty scene). Fails when no SceneService was started.
    virtual engine::Task<> Start();
    /// Starts the container's services in order, between two log lines.
    virtual engine::Task<> InitializeAsync();
    /// Stops the container's services. Nothing calls it during a run.
    virtual engine::Task<> ShutdownAsync();

protected:
    /// The service started under exactly `T`, or nullptr.
    template <class T>
    [[nodiscard]] T* GetService() const {
        return serviceContainer ? serviceContainer->GetService<T>() : nullptr;
    }
    /// The SceneService, or a std::runtime_error naming the fix.
    [[nodiscard]] class SceneService& RequireSceneService() const;

    std::shared_ptr<ServiceContainer> serviceContainer;
    std::shared_ptr<const SceneData> startScene;
    std::string productName;
};

}  // namespace Brindle
