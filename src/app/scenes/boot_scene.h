#pragma once

#include <memory>
#include <string>

namespace engine {
class Scene;
}
namespace Brindle {
class GameConfig;
}

namespace app {

struct BootSceneSettings {
    std::shared_ptr<Brindle::GameConfig> game;  ///< The boot configuration GameStartup runs.
    std::string version;                        ///< Shown as "Version: <version>".
};

/// The first scene: the backdrop, the logo, a loading bar and the version line, with the GameStartup
/// that starts the services and then leaves for the first real scene.
void BuildBootScene(engine::Scene& scene, const BootSceneSettings& settings);

}  // namespace app
