#pragma once

#include <memory>
#include <string>

#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/service.h"

namespace engine {
class Engine;
}

namespace Brindle {

class MusicService;

/// Every change of scene goes through here: first the empty scene, so that the old scene's art can be
/// freed before the new one loads; then the target scene, with its transition shown and its music
/// started while it loads. Keeps no state between changes; several changes may run at once if callers
/// start them. Main thread only; it must end before its engine.
class SceneService final : public Service {
public:
    struct Settings {
        std::shared_ptr<MusicService> musicService;  ///< Plays each scene's music; may be empty.
        std::string emptySceneName = "EmptyScene";   ///< Loaded first when the old scene is to be released.
    };

    explicit SceneService(engine::Engine& engine);
    SceneService(engine::Engine& engine, Settings settings, std::string name = "SceneService");

    /// Loads the scene that `sceneData` names as the only scene (objects kept across scenes stay). With
    /// `unload` it passes through the empty scene and frees unused art first. Completes one frame after
    /// the scene has loaded and the transition has left. An unknown scene fails the task (the world logs
    /// which).
    engine::Task<> LoadSceneAsync(std::shared_ptr<const SceneData> sceneData, bool unload);
    /// LoadSceneAsync(sceneData, true) without waiting; a failure only reaches the log.
    void LoadScene(std::shared_ptr<const SceneData> sceneData);

private:
    engine::Engine& engine;
    Settings settings;
};

}  // namespace Brindle
