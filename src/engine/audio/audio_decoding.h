#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Interleaved signed 16-bit samples, the form in which clips keep their sound.
struct PcmData {
    int channels = 0;    ///< 1 or 2.
    int sampleRate = 0;  ///< Frames per second, e.g. 44100.
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::int64_t Frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

/// Reads a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits or float of 32 or 64 bits (plain or
/// extensible header), mono or stereo. On failure returns false and says why in `error`.
bool DecodeWav(std::span<const std::uint8_t> bytes, PcmData& out, std::string& error);

/// Decodes a whole Ogg Vorbis file, mono or stereo.
bool DecodeOgg(std::span<const std::uint8_t> bytes, PcmData& out, std::string& error);

/// Decodes an Ogg Vorbis file a piece at a time, for music that is too long to keep decoded.
/// `bytes` must stay alive and unchanged while the decoder is open.
class OggStreamDecoder {
public:
    OggStreamDecoder();
    ~OggStreamDecoder();
    OggStreamDecoder(const OggStreamDecoder&) = delete;
    OggStreamDecoder& operator=(const OggStreamDecoder&) = delete;

    bool Open(std::span<const std::uint8_t> bytes, std::string& error);
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] int Channels() const;
    [[nodiscard]] int SampleRate() const;
    [[nodiscard]] std::int64_t Frames() const;

    /// Decodes up to `frames` frames into `out` (room for frames * Channels() samples). Returns the
    /// number of frames written: fewer only at the end of the file, 0 once there.
    int Read(std::int16_t* out, int frames);
    /// Continues decoding from `frame` (clamped to the file); false if the decoder refused.
    bool Seek(std::int64_t frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
