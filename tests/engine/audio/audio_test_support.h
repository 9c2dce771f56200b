/*
 * Supplies what the sound tests feed in and how they judge what comes out. Signals start as float
 * samples from Sine and become either clips, through LoopbackTest::Tone, or file bytes, through
 * Pcm16Bytes and WavBytes, which TempDir can put on disk. LoopbackTest::Run steps the engine at a
 * fixed frame length and returns interleaved stereo, the layout that Rms and ToneLevel expect.
 */
#pragma once

// Helpers for the sound tests: signals made in code, measures of a mix, WAV files written on the fly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace engine::audio_test {

inline std::vector<float> Sine(float hz, float seconds, int rate, float amplitude = 0.5f, int channels = 1) {
    // Rounded, because the float product can fall just below a whole number and truncation would
    // then lose a frame.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hz * float(i) / float(rate));
        for (int c = 0; c < channels; ++c)
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

/// Root mean square of interleaved stereo frames [first, first + count) (both channels together).
inline double Rms(const std::vector<float>& mix, std::size_t first = 0, std::size_t count = SIZE_MAX) {
    const std::size_t begin = std::min(first * 2, mix.size());
    // SIZE_MAX means up to the end and is handled apart, because (first + count) * 2 would wrap
    // around with it.
    const std::size_t end = count == SIZE_MAX ? mix.size() : std::min(mix.size(), (first + count) * 2);
    // An empty range, or one starting past the end, reads as silence.
    if (end <= begin) return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) sum += double(mix[i]) * mix[i];
    return std::sqrt(sum / double(end - begin));
}

/// Amplitude of one frequency in the left channel of frames [first, first + count) (Goertzel).
inline double ToneLevel(const std::vector<float>& mix, int rate, double hz, std::size_t first,
                        std::size_t count) {
    // Phase step per frame. A window should hold whole cycles of the tones in the mix, or they
    // leak into each other's result: 4800 frames at 48 kHz hold 44 cycles of 440 Hz and 132 of
    // 1320 Hz.
    const double w = 2.0 * std::numbers::pi * hz / rate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    std::size_t n = 0;
    // A window reaching past the end is cut short, and n counts the frames really used so that the
    // scaling below stays right.
    for (std::size_t i = first; i < first + count && i * 2 < mix.size(); ++i, ++n) {
        const double s = mix[i * 2] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    if (n == 0) return 0.0;
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A sine of amplitude A over n frames yields a magnitude of A * n / 2, hence the factor 2 / n.
    // Rounding can push a power near zero below it, which the max keeps out of the square root.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / double(n);
}

/// Bytes of a WAV file.
inline std::vector<std::uint8_t> WavBytes(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                                          std::uint16_t bits, const std::vector<std::uint8_t>& data,
                                          bool extensible = false) {
    std::vector<std::uint8_t> out;
    // WAV numbers are little-endian. The cast keeps the low 8 bits, so the low byte goes first and
    // anything above 16 bits is dropped.
    auto u16 = [&](std::uint32_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const std::uint32_t fmtSize = extensible ? 40 : 16;
    tag("RIFF");
    // Counts everything after this field: the WAVE tag, both chunk headers and bodies, and the pad
    // byte. Four data bytes in the plain format give 4 + 8 + 16 + 8 + 4 = 40, for a file of 48
    // bytes.
    u32(4 + 8 + fmtSize + 8 + std::uint32_t(data.size()) + std::uint32_t(data.size() & 1));
    tag("WAVE");
    tag("fmt ");
    u32(fmtSize);
    u16(extensible ? 0xFFFE : format);
    u16(channels);
    u32(rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 22050 Hz gives 88200 and 4.
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    if (extensible) {
        // Size of the extension that follows: 2 bytes of valid bits, 4 of speaker mask and 16 of
        // GUID. With this field itself it makes up the 24 bytes between 16 and 40.
        u16(22);
        u16(bits);
        // Speaker mask: front left and front right for stereo, otherwise front centre.
        u32(channels == 2 ? 3 : 4);
        u16(format);  // Sub-format GUID: the format code, then the fixed tail.
        const std::uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        for (std::uint8_t b : tail) out.push_back(b);
    }
    tag("data");
    u32(std::uint32_t(data.size()));
    for (std::uint8_t b : data) out.push_back(b);
    // Chunks are padded to an even length. The pad byte counts in the RIFF size but not in the
    // data size.
    if (data.size() & 1) out.push_back(0);
    return out;
}

// Samples must lie in [-1, 1], or they do not fit 16 bits. For example 0.5 becomes 16384 and is
// written as 00 40.
inline std::vector<std::uint8_t> Pcm16Bytes(const std::vector<float>& samples) {
    std::vector<std::uint8_t> out;
    for (float s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(s * 32767.f));
        out.push_back(std::uint8_t(v & 0xff));
        out.push_back(std::uint8_t((v >> 8) & 0xff));
    }
    return out;
}

// Built on a path fixed at compile time, so the tests do not depend on the working directory.
inline std::filesystem::path FixtureDir() {
    return std::filesystem::path(LUMIRO_SOURCE_DIR) / "tests/engine/audio/data";
}

/// A fresh folder under the system's temporary directory, removed at the end.
class TempDir {
public:
    // Must be created while a test is running, since the folder is named after that test. The
    // process id keeps parallel runs apart.
    TempDir() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path =
            std::filesystem::temp_directory_path() / (std::string("lumiro-audio-") + info->test_suite_name() +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        // A run that crashed may have left a folder of the same name behind.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when Write returns.
        std::ofstream(path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path path;
};

/// Loopback output at 48 kHz with a log that counts problems.
class LoopbackTest : public testing::Test {
public:
    static constexpr int Rate = 48000;
    static constexpr float Frame = 1.f / 60.f;  // 800 frames.

    // Public and static, so that tests outside the fixture can start from the same settings and
    // change them.
    static AudioSettings LoopbackSettings() {
        AudioSettings settings;
        settings.output = AudioOutput::Loopback;
        settings.loopbackRate = Rate;
        settings.assetsRoot = FixtureDir();
        return settings;
    }

protected:
    void SetUp() override { ASSERT_EQ(audio.Output(), AudioOutput::Loopback); }
    void TearDown() override {
        // Holds for each test of the fixture: one that logs a warning or an error fails even if
        // its sound was right.
        EXPECT_EQ(log.Count(LogKind::Error), 0u);
        EXPECT_EQ(log.Count(LogKind::Warning), 0u);
    }
    /// Runs `seconds` of frames and returns what was mixed.
    std::vector<float> Run(float seconds) {
        audio.SetCaptureMix(true);
        // Rounds to whole frames: 0.2 s is 12 updates, or 9600 stereo frames at 48 kHz.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Frame)); i < n; ++i) audio.Update(Frame);
        return audio.TakeCapturedMix();
    }
    // Mono and made at the mix rate, so at pitch 1 one clip frame corresponds to one mixed frame.
    std::shared_ptr<AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f) {
        const auto samples = Sine(hz, seconds, Rate, amplitude);
        return audio.CreateClip("tone", samples, 1, Rate);
    }

    // Declared before audio, so it exists while Audio is constructed and is still there when Audio
    // is destroyed.
    Log log;
    Audio audio{LoopbackSettings()};
};

}  // namespace engine::audio_test
