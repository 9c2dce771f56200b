/*
 * Turns WAV and Ogg Vorbis bytes in memory into interleaved 16-bit samples. The WAV path walks the
 * chunks, validates the layout and then converts sample by sample. The Ogg path goes through
 * OggStreamDecoder, which wraps an stb_vorbis handle: Open must succeed before Read or Seek has
 * any effect, and DecodeOgg simply reads such a stream to its end. Both whole-file functions leave
 * `out` untouched when they return false.
 */
#include "engine/audio/audio_decoding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

// Assembles the value byte by byte, low byte first, so neither the host's byte order nor the
// alignment of `p` matters. The caller must have checked that four bytes are there.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

// Clamping comes before scaling, so samples beyond full scale flatten instead of wrapping round.
// 0.5 gives 16383.5, which rounds to 16384; -1.0 gives -32767, so -32768 does not arise here.
std::int16_t FromFloat(double v) {
    const double scaled = std::round(std::clamp(v, -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, PcmData& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    // The RIFF header takes 12 bytes; chunks follow, each with a four-byte tag and a four-byte
    // size. They are gathered in whatever order they come and judged after the loop, so a data
    // chunk may precede the format chunk.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = ReadU32(chunk + 4);
        const std::size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below reach 16 bytes into the chunk body. Unlike the data chunk, a
            // format chunk that runs past the file is refused, since part of a layout is of no
            // use.
            if (size < 16 || size > available) {
                error = "the format chunk is truncated";
                return false;
            }
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = ReadU32(chunk + 12);
            blockAlign = ReadU16(chunk + 20);
            bits = ReadU16(chunk + 22);
            // The extensible form keeps the real encoding further on, 24 bytes into the body, so
            // `format` is replaced and the checks below see plain PCM or float.
            if (format == FormatExtensible) {
                if (size < 40) {
                    error = "the extensible format chunk is truncated";
                    return false;
                }
                format = ReadU16(chunk + 8 + 24);  // First two bytes of the sub-format GUID.
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            // A writer that never patched the size leaves it too large: take what is there.
            dataSize = std::min(size, available);
        }
        // Chunks are padded to an even length and the padding is not counted in the size: a size
        // of 5 advances 8 + 5 + 1 = 14 bytes. An overstated size carries `at` past the end, which
        // ends the loop.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = fmt::format("{} channels (only mono and stereo are played)", channels);
        return false;
    }
    if (rate < 1000 || rate > 384000) {
        error = fmt::format("sample rate {} is out of range", rate);
        return false;
    }
    const bool isFloat = format == FormatFloat && (bits == 32 || bits == 64);
    const bool isInt = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isInt) {
        error = fmt::format("unsupported encoding (format {}, {} bits): save as PCM or float", format, bits);
        return false;
    }
    const std::size_t bytesPerSample = bits / 8;
    // The conversion loop steps by bytesPerSample and assumes tightly packed samples. 16-bit
    // stereo must therefore have a block size of 4; 24-bit samples stored in 4-byte slots are
    // refused.
    if (blockAlign != bytesPerSample * channels) {
        error =
            fmt::format("block size {} does not match {} channels of {} bits", blockAlign, channels, bits);
        return false;
    }
    // Integer division drops an incomplete last frame, so the sample count stays a multiple of the
    // channels. 10 data bytes of 16-bit stereo: 10 / 2 = 5 samples, 5 / 2 = 2 frames, 4 samples
    // kept.
    const std::size_t count = dataSize / bytesPerSample / channels * channels;
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * bytesPerSample;
        std::int16_t& s = out.samples[i];
        if (isFloat && bits == 32) {
            // Copied with memcpy because `p` may not be aligned for a float.
            float v;
            std::memcpy(&v, p, 4);
            s = FromFloat(v);
        } else if (isFloat) {
            double v;
            std::memcpy(&v, p, 8);
            s = FromFloat(v);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            s = static_cast<std::int16_t>((int(p[0]) - 128) * 256);
        } else if (bits == 16) {
            s = static_cast<std::int16_t>(ReadU16(p));
        } else {
            // 24 and 32 bits: keep the top 16.
            s = static_cast<std::int16_t>(ReadU16(p + bytesPerSample - 2));
        }
    }
    return true;
}

bool DecodeOgg(std::span<const std::uint8_t> bytes, PcmData& out, std::string& error) {
    OggStreamDecoder decoder;
    if (!decoder.Open(bytes, error)) return false;
    out.channels = decoder.Channels();
    out.sampleRate = decoder.SampleRate();
    out.samples.clear();
    // The stream's length serves just to reserve memory; how much is decoded depends on Read
    // returning 0.
    out.samples.reserve(static_cast<std::size_t>(decoder.Frames() * out.channels));
    std::vector<std::int16_t> piece(4096 * static_cast<std::size_t>(out.channels));
    for (;;) {
        const int frames = decoder.Read(piece.data(), 4096);
        if (frames <= 0) break;
        // The last piece is usually short, so only the frames actually read are appended; the rest
        // of `piece` is left over from the round before.
        out.samples.insert(out.samples.end(), piece.begin(),
                           piece.begin() + static_cast<std::ptrdiff_t>(frames) * out.channels);
    }
    return true;
}

// Owns the stb_vorbis handle, so dropping the Impl closes the decoder.
struct OggStreamDecoder::Impl {
    stb_vorbis* vorbis = nullptr;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
    ~Impl() {
        if (vorbis) stb_vorbis_close(vorbis);
    }
};

// Defined here, where Impl is complete: the unique_ptr in the header cannot delete a type that is
// merely declared.
OggStreamDecoder::OggStreamDecoder() = default;
OggStreamDecoder::~OggStreamDecoder() = default;

bool OggStreamDecoder::Open(std::span<const std::uint8_t> bytes, std::string& error) {
    // The previous stream is closed first, so after a failed Open the decoder is closed, not still
    // on the old file.
    impl.reset();
    // stb_vorbis takes the length as an int; a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "file too large";
        return false;
    }
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!vorbis) {
        error = fmt::format("not a readable Ogg Vorbis file (decoder error {})", code);
        return false;
    }
    auto opened = std::make_unique<Impl>();
    opened->vorbis = vorbis;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    opened->channels = info.channels;
    opened->rate = static_cast<int>(info.sample_rate);
    opened->frames = stb_vorbis_stream_length_in_samples(vorbis);
    if (opened->channels < 1 || opened->channels > 2) {
        error = fmt::format("{} channels (only mono and stereo are played)", opened->channels);
        // `opened` goes out of scope here and closes the handle. `impl` is assigned after every
        // check has passed, so IsOpen means a usable mono or stereo stream.
        return false;
    }
    impl = std::move(opened);
    return true;
}

bool OggStreamDecoder::IsOpen() const {
    return impl != nullptr;
}
int OggStreamDecoder::Channels() const {
    return impl ? impl->channels : 0;
}
int OggStreamDecoder::SampleRate() const {
    return impl ? impl->rate : 0;
}
std::int64_t OggStreamDecoder::Frames() const {
    return impl ? impl->frames : 0;
}

int OggStreamDecoder::Read(std::int16_t* out, int frames) {
    if (!impl || frames <= 0) return 0;
    int done = 0;
    // stb_vorbis takes room in samples but returns frames per channel, hence the factor on the
    // pointer and the room. Stereo, 4096 frames wanted, 1000 done: the next call writes at out +
    // 2000 with room for 6192 samples.
    while (done < frames) {
        const int got = stb_vorbis_get_samples_short_interleaved(
            impl->vorbis, impl->channels, out + static_cast<std::ptrdiff_t>(done) * impl->channels,
            (frames - done) * impl->channels);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

bool OggStreamDecoder::Seek(std::int64_t frame) {
    if (!impl) return false;
    // Clamped before the cast to unsigned, where a negative frame would turn into a huge one.
    frame = std::clamp<std::int64_t>(frame, 0, impl->frames);
    if (frame == 0) return stb_vorbis_seek_start(impl->vorbis) != 0;
    return stb_vorbis_seek(impl->vorbis, static_cast<unsigned>(frame)) != 0;
}

}  // namespace engine
