#include "engine/host/engine.h"

#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/scene/scene.h"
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
        engine.GetPreferences().SetInt("SoundOn", 0);
        engine.Quit();
    }
    Preferences reread(dir / Preferences::FileName);
    EXPECT_EQ(reread.GetInt("MusicOn", -1), 1);
    EXPECT_EQ(reread.GetInt("SoundOn", -1), 0);
    std::filesystem::remove_all(dir);
}

TEST(Engine, ANewSceneStartsItsPhysicsOnAWholeStep) {
    // Frames of 1/30 s against steps of 1/50 s: which frames take two steps depends on what the
    // accumulator held when the scene came, so a level would play out differently each time it is loaded.
    SimulatedClock clock;
    Engine engine(clock);
    engine.GetWorld().RegisterScene("Level", [](Scene&) {});
    auto frame = [&] {
        const double before = engine.GetTime().physicsTime;
        clock.Advance(1.0 / 30.0);
        engine.RunFrame(1.0 / 30.0);
        return static_cast<int>(std::lround((engine.GetTime().physicsTime - before) / Time::PhysicsStep));
    };
    auto stepsAfterLoad = [&](int framesBefore) {
        for (int i = 0; i < framesBefore; ++i) frame();
        engine.GetWorld().LoadScene("Level");
        frame();  // the scene is replaced at the end of this one
        std::vector<int> steps;
        for (int i = 0; i < 3; ++i) steps.push_back(frame());
        return steps;
    };
    const std::vector<int> first = stepsAfterLoad(0);
    EXPECT_EQ(first, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(stepsAfterLoad(1), first);
    EXPECT_EQ(stepsAfterLoad(2), first);
}

}  // namespace
}  // namespace engine
