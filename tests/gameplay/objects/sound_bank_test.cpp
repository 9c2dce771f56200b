/*
 * Checks, with silent audio output, that a name gives the clip of its file, the same clip on each
 * request, and otherwise a click of 0.03 s.
 */
#include "gameplay/objects/common/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"

namespace Lumiro::Objects {
namespace {

TEST(SoundBankTest, ANamePlaysItsFileAndANameWithoutOneAClick) {
    engine::Audio audio(
        engine::AudioSettings{.output = engine::AudioOutput::Silent,
                              .assetsRoot = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets" / "audio"});
    SoundBank bank;
    auto coin = bank.Get(audio, "coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name(), "sfx/coin");
    // Longer than the click, so the file itself was loaded.
    EXPECT_GT(coin->Duration(), 0.2);
    EXPECT_EQ(bank.Get(audio, "coin"), coin) << "loaded once, kept";

    auto unknown = bank.Get(audio, "no such sound");
    ASSERT_NE(unknown, nullptr);
    EXPECT_NEAR(unknown->Duration(), 0.03, 0.001);

    // Uses a new bank, because the first one already keeps its coin clip.
    engine::Audio bare(engine::AudioSettings{.output = engine::AudioOutput::Silent, .assetsRoot = {}});
    EXPECT_NEAR(SoundBank().Get(bare, "coin")->Duration(), 0.03, 0.001) << "no audio folder: a click";
}

}  // namespace
}  // namespace Lumiro::Objects
