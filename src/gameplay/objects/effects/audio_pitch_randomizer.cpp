/*
 * Draws one number from the caller's random generator and sets it as the source's pitch.
 */
#include "gameplay/objects/effects/audio_pitch_randomizer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace Lumiro {

void AudioPitchRandomizer::RandomizePitch(engine::AudioSource& audioSource, engine::Random& random) {
    audioSource.SetPitch(random.Range(0.f, 0.15f));
}

}  // namespace Lumiro
