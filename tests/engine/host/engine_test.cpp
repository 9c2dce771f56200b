/*
 * Writes preferences through an engine, then reads them back from disk with a separate object, so
 * only what was really saved counts.
 */
#include "engine/host/engine.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "engine/storage/preferences.h"

namespace engine {
namespace {

TEST(Engine, PreferencesAreSavedWhenTheAppIsSentAwayOrQuits) {
    auto dir = std::filesystem::temp_directory_path() / ("lumiro-engine-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    SimulatedClock clock;
    {
        Engine engine(clock, {.folders = {.dataDir = dir}});
        engine.GetPreferences().SetInt("MusicOn", 1);
        engine.SetPaused(true);
        EXPECT_TRUE(std::filesystem::exists(dir / Preferences::FileName));
        // Set after the save on pausing, so it needs a later one to reach the file.
        engine.GetPreferences().SetInt("SoundOn", 0);
        engine.Quit();
    }
    Preferences reread(dir / Preferences::FileName);
    // The fallback -1 differs from both stored values and would reveal a missing key.
    EXPECT_EQ(reread.GetInt("MusicOn", -1), 1);
    EXPECT_EQ(reread.GetInt("SoundOn", -1), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
