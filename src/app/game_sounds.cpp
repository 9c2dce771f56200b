/*
 * Caches the interface's sounds by name, so that repeated requests share one AudioData and a clip
 * is loaded once.
 */
#include "app/game_sounds.h"

#include "engine/audio/audio.h"
#include "foundation/kit/audio/audio_data.h"

namespace app {

GameSounds::GameSounds(engine::Audio& audio) : audio(audio) {}
GameSounds::~GameSounds() = default;

std::shared_ptr<Brindle::AudioData> GameSounds::Get(std::string_view name) {
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::shared_ptr<Brindle::AudioData> data;
    if (auto clip = audio.LoadClip("ui/" + std::string(name))) {
        data = std::make_shared<Brindle::AudioData>();
        data->clip = std::move(clip);
    }
    // An empty result is stored too, so a missing file is neither tried nor logged again.
    loaded.emplace(std::string(name), data);
    return data;
}

}  // namespace app
