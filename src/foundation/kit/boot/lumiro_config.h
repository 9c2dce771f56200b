#pragma once

#include <functional>
#include <memory>

#include "foundation/kit/boot/game_config.h"
#include "foundation/kit/boot/publisher_readiness.h"

namespace Lumiro {

/// The game's boot: services, the tweener, the publisher kit, then the main menu, or the guided first
/// level while that has not been finished.
class LumiroConfig final : public Brindle::GameConfig {
public:
    struct Settings {
        /// Loaded instead of the start scene until the guided first level is finished.
        std::shared_ptr<const Brindle::SceneData> levelScene;
        /// The publisher kit's readiness; empty counts as ready.
        Brindle::PublisherReadiness publisherReady;
        /// Whether the guided first level was finished; empty asks the current PlayerPrefsStorage.
        std::function<bool()> guideLevelComplete;
    };

    LumiroConfig(GameConfig::Settings base, Settings settings);

    /// Starts the services, waits for the publisher kit (checked once a frame, however long it takes),
    /// then loads the first scene through the empty scene.
    engine::Task<> Start() override;

private:
    [[nodiscard]] bool IsGuideLevelComplete() const;

    std::shared_ptr<const Brindle::SceneData> levelScene;
    Brindle::PublisherReadiness publisherReady;
    std::function<bool()> guideLevelComplete;
};

}  // namespace Lumiro
