/*
 * Builds the two kinds of clip; the decoded constructor reads its layout from the member `pcm`,
 * which is declared before the layout fields and so already holds the moved data.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name_, PcmData pcm_)
    : name(std::move(name_)),
      pcm(std::move(pcm_)),
      channels(pcm.channels),
      sampleRate(pcm.sampleRate),
      frames(pcm.Frames()) {}

AudioClip::AudioClip(std::string name_, MappedFile oggFile_, int channels_, int sampleRate_,
                     std::int64_t frames_)
    : name(std::move(name_)),
      oggFile(std::move(oggFile_)),
      channels(channels_),
      sampleRate(sampleRate_),
      frames(frames_) {}

}  // namespace engine
