#pragma once

namespace engine {
class AudioSource;
class Random;
}  // namespace engine

namespace Lumiro {

/// Gives a sound a pitch drawn between 0 and 0.15.
struct AudioPitchRandomizer {
    static void RandomizePitch(engine::AudioSource& audioSource, engine::Random& random);
};

}  // namespace Lumiro
