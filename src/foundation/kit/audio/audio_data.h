#pragma once

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class Random;
}  // namespace engine

namespace Brindle {

/// One sound or piece of music and how it plays. Made by app/ from the game's data; shared.
class AudioData {
public:
    std::shared_ptr<engine::AudioClip> clip;
    bool loop = false;          ///< Sounds only; music always loops.
    float randomVolume = 0.2f;  ///< 0.1 to 1: each start plays at a factor drawn from [1 - this, 1].
    float sameTime = 0.2f;      ///< Seconds, 0.1 to 1: the same clip is not started again within this.
    float volume = 1.f;         ///< 0.1 to 1: the sound's own volume.

    /// volume times a fresh factor from [1 - randomVolume, 1].
    [[nodiscard]] float RandomizedVolume(engine::Random& random) const;
    /// Plays the clip once over whatever `source` plays, at RandomizedVolume.
    void Play(engine::AudioSource& source, engine::Random& random) const;
};

}  // namespace Brindle
