#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Audio;
}
namespace Brindle {
class AudioData;
}

namespace app {

/// The interface's sounds as ready AudioData, for the buttons, views and screens the app builds:
/// Get("click") is the effect "sfx/click" (docs/audio.md lists them all: "click", "click_down",
/// "click_negative", "popup_open", "popup_close", "reward", "roulette_tick", "roulette_stop",
/// "xp_tick", "level_up", "purchase", "claim", "podium", "countdown", "countdown_go", ...). Each is
/// loaded on first ask and kept; the same name gives the same data. Lives as long as the game.
class GameSounds {
public:
    explicit GameSounds(engine::Audio& audio);
    ~GameSounds();

    /// The effect of that name; empty (with its error logged once) when its file is missing.
    std::shared_ptr<Brindle::AudioData> Get(std::string_view name);

private:
    engine::Audio& audio;
    std::map<std::string, std::shared_ptr<Brindle::AudioData>, std::less<>> loaded;
};

}  // namespace app
