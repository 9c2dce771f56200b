/*
 * Checks the decoders on their own, without an Audio object. WAV input is assembled in memory by
 * WavBytes, so each encoding and each kind of damage is spelled out in a table. Ogg input comes
 * from a fixture file, which is decoded once in full, and that result then serves as the reference
 * for the streaming decoder. Refused input must both return false and leave a readable reason in
 * the error string.
 */
#include "engine/audio/audio_decoding.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_test_support.h"

namespace engine {
namespace {

using audio_test::WavBytes;

// Returns an empty vector when the file cannot be opened, so callers have to check for that before
// decoding.
std::vector<std::uint8_t> ReadFixture(const char* name) {
    std::ifstream in(audio_test::FixtureDir() / name, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    char c;
    while (in.get(c)) bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

TEST(AudioDecoding, WavEncodingsDecodeToTheSameSamples) {
    // Three frames of stereo: (0.5, -0.5), (-1, 1), (0.25, 0).
    struct Case {
        const char* what;
        std::uint16_t format;
        std::uint16_t bits;
        std::vector<std::uint8_t> data;
        bool extensible = false;
        // Largest allowed difference per sample, in 16-bit steps. The 8-bit case needs 256,
        // because 0xFF is 127 steps above the midpoint and 127 * 256 = 32512, which is 255 short
        // of 32767.
        int tolerance = 1;
    };
    const std::vector<Case> cases = {
        {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0xFF, 0x7F, 0x00, 0x20, 0x00, 0x00}},
        {"8-bit", 1, 8, {0xC0, 0x40, 0x00, 0xFF, 0xA0, 0x80}, false, 256},
        {"24-bit",
         1,
         24,
         {0, 0x00, 0x40, 0, 0x00, 0xC0, 0, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0, 0x00, 0x20, 0, 0, 0}},
        {"32-bit float", 3, 32, {0, 0, 0,    0x3F, 0, 0, 0,    0xBF, 0, 0, 0x80, 0xBF,
                                 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3E, 0, 0, 0,    0}},
        {"extensible 16-bit",
         1,
         16,
         {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0xFF, 0x7F, 0x00, 0x20, 0x00, 0x00},
         true},
    };
    // In 16-bit units, 0.5 is 16384. Full negative scale is given as -32767, and the tolerance of
    // 1 also admits the -32768 that the bytes 00 80 stand for.
    const std::vector<int> expected = {16384, -16384, -32767, 32767, 8192, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcmData pcm;
        std::string error;
        ASSERT_TRUE(DecodeWav(WavBytes(c.format, 2, 22050, c.bits, c.data, c.extensible), pcm, error))
            << error;
        EXPECT_EQ(pcm.channels, 2);
        EXPECT_EQ(pcm.sampleRate, 22050);
        // Has to stop the test on a mismatch, since the loop below indexes all six samples.
        ASSERT_EQ(pcm.Frames(), 3);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(pcm.samples[i], expected[i], c.tolerance) << i;
    }
}

TEST(AudioDecoding, BadWavFilesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> pcm16 = {0, 0, 0, 0};
    auto truncatedHeader = WavBytes(1, 1, 22050, 16, pcm16);
    // Twelve bytes of RIFF header and eight of chunk header leave only 10 of the 16 format bytes.
    truncatedHeader.resize(30);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"not RIFF", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF WAVE"},
        {"compressed", WavBytes(2, 1, 22050, 4, pcm16), "unsupported encoding"},
        {"six channels", WavBytes(1, 6, 22050, 16, std::vector<std::uint8_t>(24)), "6 channels"},
        {"truncated format", truncatedHeader, "format chunk is truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcmData out;
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioDecoding, OggDecodesWholeOrInPiecesToTheSameSound) {
    const auto bytes = ReadFixture("tone_440.ogg");
    ASSERT_FALSE(bytes.empty());
    PcmData whole;
    std::string error;
    ASSERT_TRUE(DecodeOgg(bytes, whole, error)) << error;
    EXPECT_EQ(whole.channels, 1);
    EXPECT_EQ(whole.sampleRate, 22050);
    EXPECT_EQ(whole.Frames(), 3 * 22050);

    OggStreamDecoder stream;
    ASSERT_TRUE(stream.Open(bytes, error)) << error;
    EXPECT_EQ(stream.Frames(), whole.Frames());
    std::vector<std::int16_t> pieces, piece(1000);
    // Read returns the frames it delivered and 0 at the end. The last piece may be short, so only
    // the first `got` samples are kept.
    while (const int got = stream.Read(piece.data(), 1000))
        pieces.insert(pieces.end(), piece.begin(), piece.begin() + got);
    EXPECT_EQ(pieces, whole.samples);

    // The stream is at its end here, so this also covers seeking backwards. The fixture is mono,
    // which makes frame 22050 sample 22050 as well.
    ASSERT_TRUE(stream.Seek(22050));
    ASSERT_EQ(stream.Read(piece.data(), 1000), 1000);
    EXPECT_TRUE(std::equal(piece.begin(), piece.end(), whole.samples.begin() + 22050));

    const std::vector<std::uint8_t> garbage(500, 7);
    EXPECT_FALSE(DecodeOgg(garbage, whole, error));
    EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos);
}

}  // namespace
}  // namespace engine
