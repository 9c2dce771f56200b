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

/// The interface's sounds as ready AudioData, for the kit's buttons and views (UIButton, UIView) that
/// the app builds: Get("button") is the effect "ui/button" (docs/audio.md lists them all: "button",
/// "button_down", "locked", "toggle", "panel_open", "popup_close", "reward_card", "level_up", ...).
/// Each is loaded on first ask and kept; the same name gives the same data. Lives as long as the game.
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
