#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_decoding.h"
#include "engine/core/mapped_file.h"

namespace engine {

namespace audio_detail {
/// What a back end keeps for a clip (a sound buffer); released with the clip.
class ClipBinding {
public:
    virtual ~ClipBinding() = default;
};
}  // namespace audio_detail

/// One sound. A decoded clip keeps its PCM in memory (effects, jingles); a streamed clip keeps the
/// Ogg Vorbis file (mapped from the disk, so only the parts played take memory) and is decoded piece
/// by piece while it plays (music). Clips are shared: every
/// source that plays one holds it, and Audio's cache forgets a loaded clip once nobody does.
class AudioClip {
public:
    /// A decoded clip.
    AudioClip(std::string name, PcmData pcm);
    /// A streamed clip: `oggFile` is a whole Ogg Vorbis file whose layout the caller has checked.
    AudioClip(std::string name, MappedFile oggFile, int channels, int sampleRate, std::int64_t frames);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }
    [[nodiscard]] std::int64_t Frames() const { return frames; }
    /// Seconds at pitch 1.
    [[nodiscard]] double Duration() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
    [[nodiscard]] bool Streamed() const { return !oggFile.Empty(); }

    /// Interleaved samples of a decoded clip; empty for a streamed one.
    [[nodiscard]] std::span<const std::int16_t> Samples() const { return pcm.samples; }
    /// The Ogg Vorbis file of a streamed clip; empty for a decoded one.
    [[nodiscard]] std::span<const std::uint8_t> OggFile() const { return oggFile.Bytes(); }

    /// For the back ends: their buffer for this clip, made on first play.
    [[nodiscard]] audio_detail::ClipBinding* Binding() const { return binding.get(); }
    void SetBinding(std::unique_ptr<audio_detail::ClipBinding> b) { binding = std::move(b); }

private:
    std::string name;
    PcmData pcm;
    MappedFile oggFile;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::unique_ptr<audio_detail::ClipBinding> binding;
};

}  // namespace engine
