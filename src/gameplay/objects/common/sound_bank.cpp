/*
 * Finds or makes each named clip once and keeps it in the `clips` map. A miss looks for the WAV
 * file, loads it if present and otherwise builds a click with MakeClick; either result is stored.
 * A file that turns up after its name was first asked for is therefore not noticed.
 */
#include "gameplay/objects/common/sound_bank.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace Lumiro::Objects {

namespace {

/// 30 ms of a soft falling tick: what a sound without its file plays.
std::shared_ptr<engine::AudioClip> MakeClick(engine::Audio& audio, std::string_view name) {
    constexpr int Rate = 22050;
    // 22050 * 3 / 100 gives 661 samples, just under 30 ms.
    std::array<float, Rate * 3 / 100> samples{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(samples.size());
        // The pitch heard drops from 1000 to about 600 Hz, twice the fall written here, because
        // `hz` changes while it multiplies the growing `i`. The factor 1 - u fades the tick to
        // almost nothing, so it ends without a pop.
        const double hz = 1000.0 - 200.0 * u;
        samples[i] = static_cast<float>(
            0.3 * std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / Rate) * (1.0 - u));
    }
    return audio.CreateClip("objects/" + std::string(name), samples, 1, Rate);
}

}  // namespace

std::string SoundBank::ClipName(std::string_view name) {
    return "sfx/" + std::string(name);
}

std::shared_ptr<engine::AudioClip> SoundBank::Get(engine::Audio& audio, std::string_view name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    std::shared_ptr<engine::AudioClip> clip;
    std::error_code ignored;
    const std::string file = ClipName(name);
    // An empty name goes straight to the click. The error code overload returns false on a file
    // system error instead of throwing.
    if (!name.empty() && std::filesystem::is_regular_file(audio.AssetsRoot() / (file + ".wav"), ignored))
        clip = audio.LoadClip(file);
    if (!clip) clip = MakeClick(audio, name);
    clips.emplace(std::string(name), clip);
    return clip;
}

}  // namespace Lumiro::Objects
