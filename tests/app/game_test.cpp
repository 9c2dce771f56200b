/*
 * Boots the whole game on a simulated clock with silent audio and follows it to the first playable
 * scene. The fixture builds each game on a temporary data folder and collects its log, and the
 * tests step frames until a named scene is active. They then read service order, saved files and
 * the current music from the log, the disk and the live objects. The choice between guided level
 * and main menu rests on a preference written before the game is made.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/game_services.h"
#include "app/options.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/kit_fixture.h"
#include "foundation/kit/service_container.h"
#include "foundation/template/repository/user_repository.h"
#include "publisher/core/vantorel.h"

namespace app {
namespace {

// The game refers to the clock and its log listener to this fixture. Both hold because a test's
// game is a local, destroyed before the fixture's members.
struct GameTest : ::testing::Test {
    Brindle::testing_support::TempFolder folder;
    engine::SimulatedClock clock;
    std::vector<std::string> log;

    std::unique_ptr<Game> MakeGame() {
        Options options;
        options.dataDir = folder.path.string();
        GameConfig config = ResolveConfig(options);
        config.audio = engine::AudioOutput::Silent;
        auto game = std::make_unique<Game>(clock, std::move(config));
        game->GetEngine().GetLog().SetEchoLevel(engine::LogKind::Exception);
        // From here on an error or exception in the log fails the test, even if every expectation
        // passes. Lines are stored without tags so that Logged can match them whole.
        game->GetEngine().GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception)
                ADD_FAILURE() << message;
            log.push_back(engine::Log::StripTags(message));
        });
        return game;
    }
    /// Frames until the scene is active (at most `seconds`); whether it was reached.
    bool RunUntilScene(Game& game, std::string_view scene, double seconds = 10.0) {
        engine::Engine& e = game.GetEngine();
        // Time is simulated: ten seconds are about 600 steps, each moving the clock before running
        // a frame of the same length. The scene is checked first, so one that is already active
        // costs no frame.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            if (e.GetWorld().ActiveScene().Name() == scene && !e.GetWorld().IsLoading()) return true;
            clock.Advance(1.0 / 60.0);
            e.RunFrame(1.0 / 60.0);
        }
        return false;
    }
    /// The clip of the music that plays now; empty when none does.
    static std::string MusicPlaying(Game& game) {
        const engine::AudioSource& current = game.Services().music->Source(0);
        return current.IsPlaying() && current.Clip() ? current.Clip()->Name() : std::string();
    }
    // The index of the first line that matches exactly, or log.size() when there is none, so
    // callers can compare positions and detect absence.
    [[nodiscard]] size_t Logged(std::string_view line) const {
        return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
    }
};

TEST_F(GameTest, TheBootShowsTheVersionStartsEveryServiceInOrderAndLeavesForTheGuidedLevel) {
    auto game = MakeGame();
    game->Start();
    ASSERT_TRUE(RunUntilScene(*game, "Boot"));
    game->GetEngine().RunFrame(1.0 / 60.0);
    engine::Object* version = game->GetEngine().GetWorld().FindObject("BootCanvas/VersionText");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Get<engine::Label>()->Text(), "Version: " + std::string(Version()));

    ASSERT_TRUE(RunUntilScene(*game, "Level"));
    EXPECT_TRUE(Vantorel::initialized());
    // Each service's line must come strictly after the one before: positions 3, 5, 9 pass, while
    // 3, 9, 5 fail at the third service.
    size_t previous = 0;
    for (const auto& service : game->Services().container->Services()) {
        size_t at = Logged(service->Name() + " Service Initialized");
        ASSERT_LT(at, log.size()) << service->Name() << " never started";
        EXPECT_GT(at, previous) << service->Name() << " started out of order";
        previous = at;
    }
    // If the unloading line were absent its index would be log.size(), which is less than no other
    // index, so the check would fail.
    EXPECT_LT(Logged("Empty scene loaded. Now unloading previous scene..."),
              Logged("Scene: [Level] loaded."));
    EXPECT_TRUE(game->Services().userRepository->HasData()) << "the save is loaded";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path / "storage.json"));
    EXPECT_EQ(game->GetEngine().GetWorld().FindObject("GameStartup")->GetScene().Name(),
              game->GetEngine().GetWorld().PersistentScene().Name())
        << "the starter outlives the boot scene";
    game->GetEngine().RunFrame(1.0 / 60.0);
    EXPECT_EQ(MusicPlaying(*game), "music/race_lab") << "the guided level is in the laboratory";
}

TEST_F(GameTest, OnceTheGuidedLevelIsDoneTheBootLeavesForTheMainMenu) {
    {
        // The preference has to be on disk before MakeGame, in the same folder the game gets as
        // its data folder. The inner block ends this object before the game starts.
        engine::Preferences preferences(folder.path / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        ASSERT_TRUE(preferences.Save());
    }
    auto game = MakeGame();
    game->Start();
    EXPECT_TRUE(RunUntilScene(*game, "MainMenu"));
    EXPECT_EQ(MusicPlaying(*game), "music/menu");
    // The kit's initialized state is static, so the first game must be gone before it is checked
    // and before a second one is made.
    game.reset();
    EXPECT_FALSE(Vantorel::initialized()) << "the kit ends with the game";
    // A second game in the same process starts afresh.
    auto again = MakeGame();
    again->Start();
    EXPECT_TRUE(RunUntilScene(*again, "MainMenu"));
}

}  // namespace
}  // namespace app
