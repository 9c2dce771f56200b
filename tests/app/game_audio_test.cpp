/*
 * Checks the shipped sound files against their catalogue and against the names the game asks for.
 * One test decodes every catalogue entry and measures its peak, length and loop seam, another
 * compares names only, and a third proves the seam measure itself on generated sines. The helpers
 * turn a failed read into empty data, which the tests then report as a failure.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/game_music.h"
#include "engine/audio/audio_decoding.h"
#include "engine/core/json.h"
#include "engine/storage/file_io.h"
#include "gameplay/objects/common/sound_bank.h"

namespace app {
namespace {

const std::filesystem::path AudioFolder = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets" / "audio";

// A failed read and an empty file both give an empty string, and Decode reports either as
// "missing".
std::string ReadText(const std::filesystem::path& path) {
    auto text = engine::ReadFile(path);
    return text ? std::move(text).Value() : std::string();
}

// Unreadable JSON becomes an empty object, so the check for "effects" and "music" fails in the
// decoding test instead of a parse error ending it.
engine::Json Catalogue() {
    auto json = engine::ParseJson(ReadText(AudioFolder / "sounds.json"));
    return json ? *json : engine::Json::object();
}

/// Decodes a catalogue file (.wav or .ogg); empty PCM when it cannot.
engine::PcmData Decode(const std::string& file, std::string& error) {
    engine::PcmData pcm;
    const std::string text = ReadText(AudioFolder / file);
    // The span only borrows the bytes of text, so text has to stay alive until decoding is done.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    if (bytes.empty()) {
        error = "missing";
    } else if (file.ends_with(".ogg")) {
        engine::DecodeOgg(bytes, pcm, error);
    } else {
        engine::DecodeWav(bytes, pcm, error);
    }
    return pcm;
}

// The loudest sample in dB relative to full scale: a peak of 16384 gives 20 * log10(0.5), about -6
// dB. Samples are widened to int because -32768 has no positive 16-bit counterpart, and the floor
// of 1 keeps silence at about -90 dB instead of taking the logarithm of zero.
double PeakDb(const engine::PcmData& pcm) {
    int peak = 0;
    for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

/// How much the step from the last frame back to the first stands out against the steps between
/// neighbouring frames around the seam (its 99th percentile); a click at the loop point is many times
/// the ordinary steps, a seamless loop about one.
double SeamRatio(const engine::PcmData& pcm) {
    const std::int64_t frames = pcm.Frames();
    const std::int64_t window = std::min<std::int64_t>(4096, frames / 2);
    double worst = 0.0;
    for (int c = 0; c < pcm.channels; ++c) {
        // Reads one channel of the interleaved samples with the frame index wrapped, so at(-1) is
        // the last frame. The added frame count keeps the remainder from going negative for
        // indexes down to -frames.
        auto at = [&](std::int64_t i) {
            return double(pcm.samples[static_cast<std::size_t>(((i + frames) % frames) * pcm.channels + c)]);
        };
        std::vector<double> steps;
        // The step from -1 to 0 is the seam itself and is left out, or a click would raise the
        // very level it is measured against. A full window gives 8190 steps, and the element at
        // index 8108 is then taken as the usual one. At least four frames are needed for any step
        // to remain.
        for (std::int64_t i = -window; i < window - 1; ++i)
            if (i != -1) steps.push_back(std::abs(at(i + 1) - at(i)));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const double usual = std::max(steps[steps.size() * 99 / 100], 8.0);  // a few LSB: silence
        worst = std::max(worst, std::abs(at(0) - at(-1)) / usual);
    }
    return worst;
}

engine::PcmData Sine(double hz, int frames) {
    engine::PcmData pcm{.channels = 1, .sampleRate = 44100, .samples = {}};
    for (int i = 0; i < frames; ++i)
        pcm.samples.push_back(static_cast<std::int16_t>(12000.0 * std::sin(2.0 * M_PI * hz * i / 44100.0)));
    return pcm;
}

// At 441 Hz a cycle lasts 100 frames, so the whole second wraps with an ordinary step and a ratio
// near 1. Without the last 25 frames the wave stops near -12000 and jumps back to 0, while its
// ordinary steps reach only about 754, a ratio near 16.
TEST(GameAudioTest, SeamRatioTellsAClickFromASeamlessLoop) {
    EXPECT_LT(SeamRatio(Sine(441.0, 44100)), 1.5);       // 441 whole cycles: seamless
    EXPECT_GT(SeamRatio(Sine(441.0, 44100 - 25)), 4.0);  // cut half a cycle short: a click
}

TEST(GameAudioTest, EverySoundDecodesUnderTheCeilingAndLoopsCleanly) {
    const engine::Json catalogue = Catalogue();
    ASSERT_TRUE(catalogue.contains("effects") && catalogue.contains("music"));
    for (const auto& group : {catalogue["effects"], catalogue["music"]}) {
        for (const auto& entry : group) {
            const std::string file = entry["file"].get<std::string>();
            SCOPED_TRACE(file);
            std::string error;
            const engine::PcmData pcm = Decode(file, error);
            // The assertions end the whole test at the first file that fails to decode or is
            // empty, since the measurements below need samples.
            ASSERT_TRUE(error.empty()) << error;
            ASSERT_GT(pcm.Frames(), 0);
            EXPECT_LE(PeakDb(pcm), -0.9) << "levelled to peak at -1 dBFS";
            EXPECT_EQ(pcm.Frames(), entry["frames"].get<std::int64_t>())
                << "a loop must keep its exact length";
            // An .ogg file counts as a loop whatever the catalogue says, while a .wav does only
            // when its entry sets "loop".
            const bool loops = file.ends_with(".ogg") || entry.value("loop", false);
            if (loops) {
                EXPECT_LT(SeamRatio(pcm), 2.0) << "a click where the loop wraps";
            }
        }
    }
}

// Compares with the catalogue's file names and not with the disk. "coin" is in both lists because
// the level sound goes through ClipName while the screen sound lies under "ui/".
TEST(GameAudioTest, TheGameNamesOnlySoundsThatExist) {
    std::set<std::string> files;
    const engine::Json catalogue = Catalogue();
    for (const auto& group : {catalogue["effects"], catalogue["music"]})
        for (const auto& entry : group) files.insert(entry["file"].get<std::string>());

    // What the level objects, the cat and the race ask for.
    for (const char* name :
         {"bounce",  "spring",  "trap",     "lava",      "coin",    "compress",   "shake",
          "crumble", "retract", "conveyor", "barrier",   "spike",   "shoot",      "launch",
          "bomb",    "cloud",   "fuse",     "explosion", "rock",    "press",      "thud",
          "jump",    "run",     "land",     "death",     "respawn", "checkpoint", "finish"})
        EXPECT_TRUE(files.contains(Lumiro::Objects::SoundBank::ClipName(name) + ".wav")) << name;
    // What the screens ask for.
    for (const char* name :
         {"button", "locked", "toggle", "swipe", "panel_open", "popup_close", "player_join",
          "search_complete", "whoosh", "countdown", "countdown_go", "coin", "podium_land", "reward_card",
          "reward_count", "xp_tick", "level_up", "unlock", "star"})
        EXPECT_TRUE(files.contains("ui/" + std::string(name) + ".wav")) << name;
    EXPECT_TRUE(files.contains("music/menu.ogg"));
    // Covers the theme values 0 to 5, so a theme with a higher value is checked only once this
    // bound is raised.
    for (int theme = 0; theme < 6; ++theme) {
        const std::string name = GameMusic::RaceClipName(static_cast<Lumiro::LevelThemes>(theme));
        EXPECT_TRUE(files.contains(name + ".ogg")) << name;
    }
}

}  // namespace
}  // namespace app
