#pragma once

#include <string>

namespace engine {
class AudioMixer;
class Preferences;
}  // namespace engine

namespace Brindle {
class MusicService;
}

namespace Lumiro::Bootstrap {

/// The stored sound switches, applied as a scene starts: "MusicOn" mutes the music unless it is 1 (a
/// missing one is written as 1), "SoundOn" picks the mixer's muted or unmuted snapshot (missing: 1),
/// with a 0.2 s transition. Written without saving the preference store.
struct SceneSoundSettings {
    std::string unmutedSnapshot = "Unmuted";  ///< Snapshot names of the mixer.
    std::string mutedSnapshot = "Muted";

    void Apply(engine::Preferences& preferences, Brindle::MusicService* musicService,
               engine::AudioMixer* mixer) const;
};

}  // namespace Lumiro::Bootstrap
