#pragma once

#include <array>
#include <memory>

#include "gameplay/level/data/level_themes.h"

namespace engine {
class Audio;
}
namespace Brindle {
class AudioData;
}

namespace app {

/// The game's music, streamed from the audio folder: the menu tune "music/menu" and one race tune a
/// level theme ("music/race_lab", "race_rooftops" for the city, "race_shaft", "race_factory",
/// "race_prison", "race_ruins"). A tune whose file is missing or unreadable is empty (its error is
/// logged) and the music that plays goes on. Streamed clips keep only their compressed file in memory.
/// Lives as long as the game.
class GameMusic {
public:
    explicit GameMusic(engine::Audio& audio);
    ~GameMusic();

    /// The main menu's music; may be empty.
    [[nodiscard]] const std::shared_ptr<Brindle::AudioData>& Menu() const { return menu; }
    /// The race music of a level theme; may be empty.
    [[nodiscard]] const std::shared_ptr<Brindle::AudioData>& Race(Lumiro::LevelThemes theme) const;
    /// The clip name of a theme's race tune ("music/race_lab").
    [[nodiscard]] static const char* RaceClipName(Lumiro::LevelThemes theme);

private:
    std::shared_ptr<Brindle::AudioData> menu;
    std::array<std::shared_ptr<Brindle::AudioData>, 6> races;  ///< By theme.
};

}  // namespace app
