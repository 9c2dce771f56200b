/*
 * Loads the menu tune and one race tune for each listed theme when it is constructed, then hands
 * them out as shared audio data. The races are stored by the numeric value of their theme, so
 * loading and lookup have to use the same index.
 */
#include "app/game_music.h"

#include <string>

#include "engine/audio/audio.h"
#include "foundation/kit/audio/audio_data.h"

namespace app {

namespace {

// Gives null when the clip cannot be loaded, so a missing tune leaves an empty slot instead of
// stopping the start.
std::shared_ptr<Brindle::AudioData> LoadTune(engine::Audio& audio, const std::string& name) {
    auto clip = audio.LoadClip(name, engine::ClipLoad::Stream);
    if (!clip) return nullptr;
    auto data = std::make_shared<Brindle::AudioData>();
    data->clip = std::move(clip);
    data->loop = true;
    return data;
}

// A theme left out of this list gets no tune loaded, even if RaceClipName knows it.
constexpr Lumiro::LevelThemes Themes[] = {Lumiro::LevelThemes::Laboratory, Lumiro::LevelThemes::City,
                                          Lumiro::LevelThemes::Shaft,      Lumiro::LevelThemes::Factory,
                                          Lumiro::LevelThemes::Prison,     Lumiro::LevelThemes::Ruins};

}  // namespace

const char* GameMusic::RaceClipName(Lumiro::LevelThemes theme) {
    switch (theme) {
        case Lumiro::LevelThemes::City:
            return "music/race_rooftops";
        case Lumiro::LevelThemes::Shaft:
            return "music/race_shaft";
        case Lumiro::LevelThemes::Factory:
            return "music/race_factory";
        case Lumiro::LevelThemes::Prison:
            return "music/race_prison";
        case Lumiro::LevelThemes::Ruins:
            return "music/race_ruins";
        case Lumiro::LevelThemes::Laboratory:
            break;
    }
    // Laboratory and any value without a case end here.
    return "music/race_lab";
}

GameMusic::GameMusic(engine::Audio& audio) : menu(LoadTune(audio, "music/menu")) {
    for (Lumiro::LevelThemes theme : Themes)
        races[static_cast<std::size_t>(theme)] = LoadTune(audio, RaceClipName(theme));
}

GameMusic::~GameMusic() = default;

const std::shared_ptr<Brindle::AudioData>& GameMusic::Race(Lumiro::LevelThemes theme) const {
    const auto index = static_cast<std::size_t>(theme);
    // An index at or past the end reads slot 0, so the lookup stays inside the array.
    return races[index < races.size() ? index : 0];
}

}  // namespace app
