#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Brindle {
class MusicService;
}
namespace Lumiro::LevelManagement {
class LevelSwitcher;
}

namespace app {

class GameMusic;

/// Starts the race tune of the level's theme once the level scene runs (cross-fading from the music
/// that played, the menu's). Nothing without a music service or a level switcher in the scene.
class LevelMusic final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        Brindle::MusicService* musicService = nullptr;  ///< The game's; outlives the scene.
        const GameMusic* music = nullptr;               ///< The game's tunes; outlives the scene.
    };

    explicit LevelMusic(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;

protected:
    void OnStart() override;

private:
    Settings settings;
    Lumiro::LevelManagement::LevelSwitcher* levelSwitcher = nullptr;
};

}  // namespace app
