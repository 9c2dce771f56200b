/*
 * Draws a new volume for each one-shot, so repeats differ: volume 0.5 and randomVolume 0.2 give
 * 0.4 to 0.5.
 */
#include "foundation/kit/audio/audio_data.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace Brindle {

float AudioData::RandomizedVolume(engine::Random& random) const {
    return volume * random.Range(1.f - randomVolume, 1.f);
}

void AudioData::Play(engine::AudioSource& source, engine::Random& random) const {
    source.PlayOneShot(clip, RandomizedVolume(random));
}

}  // namespace Brindle
