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

/// The sounds of the level objects, loaded the first time each is asked for and kept for the world's
/// life (World::Slot). A name is the file "sfx/NAME.wav" under the game's audio folder (docs/audio.md
/// lists them); a name without a file gives a short click made in code and logs nothing, so a world
/// without the game's assets still plays.
///
/// The names the level objects use: "bounce", "spring", "trap", "lava", "coin", "compress", "shake",
/// "crumble", "retract", "conveyor", "barrier", "spike", "shoot", "launch", "bomb", "cloud", "fuse",
/// "explosion", "rock", "press", "thud".
class SoundBank {
public:
    /// The clip of that name, loaded on `audio` on first use.
    std::shared_ptr<engine::AudioClip> Get(engine::Audio& audio, std::string_view name);
    /// The clip's name under the audio folder: "sfx/coin" for "coin".
    [[nodiscard]] static std::string ClipName(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;
};

}  // namespace Lumiro::Objects
