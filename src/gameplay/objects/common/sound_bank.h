#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Audio;
class AudioClip;
}  // namespace engine

namespace Lumiro::Objects {

/// The sounds of the level objects, made in code the first time each is asked for and kept for the
/// world's life (World::Slot). Each name is a short recipe: a tone that sweeps between two pitches, a
/// share of noise, and an envelope. Unknown names give a short click and log nothing.
///
/// The names: "bounce", "spring", "trap", "lava", "coin", "compress", "shake", "crumble", "retract",
/// "conveyor", "barrier", "spike", "shoot", "launch", "bomb", "cloud", "fuse", "explosion", "rock",
/// "press", "thud".
class SoundBank {
public:
    /// The clip of that name, made on `audio` on first use.
    std::shared_ptr<engine::AudioClip> Get(engine::Audio& audio, std::string_view name);
    /// Seconds of the named sound (its recipe's length).
    [[nodiscard]] static float Length(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
};

}  // namespace Lumiro::Objects
