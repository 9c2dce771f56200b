#include "level_rig.h"

namespace Lumiro::LevelManagement::level_testing {
namespace {

using Character::CharacterObject;

/// The same race at 30, 60 and 144 frames a second.
class LevelRaceTest : public LevelRig, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        LevelRig::SetUp();
        fps = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, LevelRaceTest, ::testing::Values(30.0, 60.0, 144.0));

TEST_P(LevelRaceTest, ARegularLevelCountsDownRunsRespawnsAtTheCheckpointAndFinishesOnce) {
    CompleteGuide();
    LoadLevel();
    ASSERT_TRUE(HasCat());
    EXPECT_EQ(Level().LevelId(), "race-fixture");
    EXPECT_NEAR(CatPosition().x, 2.f, 0.01f);
    EXPECT_EQ(journal.Count("level_start 2 ''"), 1);  // index 0: both events carry the index plus two
    EXPECT_EQ(journal.Count("podium initialize"), 1);
    EXPECT_EQ(journal.Count("podium off") + journal.Count("panel off") + journal.Count("experience off"), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The countdown holds the cat however hard it is pushed.
    input.force = 1.f;
    EXPECT_TRUE(stopwatch->IsCountingDown());
    EXPECT_GT(stopwatch->RemainingCountdownTime(), 2.9f);
    Run(1.0);
    EXPECT_NEAR(CatPosition().x, 2.f, 0.05f);
    Checkpoint* start = Level().StartCheckpoint();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->ShowsActive());
    ASSERT_TRUE(RunUntil([&] { return handler->IsRunStarted(); }, 3.0));
    EXPECT_EQ(stopwatch->ElapsedTime(), TimeSpan::zero());
    EXPECT_FALSE(stopwatch->IsCountingDown());

    // Run into the spikes behind the checkpoint: the cat comes back at the checkpoint, and the clock runs on.
    ASSERT_TRUE(RunUntil([&] { return CatDead(); }, 6.0));
    Checkpoint* checkpoint = Checkpoints().CurrentCheckpoint();
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->GetObject().Name(), "checkpoint");
    EXPECT_TRUE(checkpoint->ShowsActive());
    EXPECT_TRUE(start->ShowsActive());  // until the next respawn
    EXPECT_EQ(sparks, 1);
    TimeSpan atDeath = stopwatch->ElapsedTime();
    ASSERT_TRUE(RunUntil([&] { return !CatDead(); }, 3.0));
    EXPECT_NEAR(CatPosition().x, 15.f, 0.3f);
    EXPECT_FALSE(start->ShowsActive());
    EXPECT_TRUE(checkpoint->ShowsActive());
    Run(0.1);
    EXPECT_EQ(sparks, 1);  // back on the current checkpoint: no second effect
    EXPECT_GT(stopwatch->ElapsedTime(), atDeath + Ms(900));

    EXPECT_FALSE(Corvel::PlayerPrefsStorage::IsPlayerFinishedFirstLevel());
    ASSERT_TRUE(RunUntil([&] { return handler->IsLevelFinished(); }, 8.0));
    EXPECT_EQ(rewards->PlayerFinishPlace, 1);
    EXPECT_EQ(rewards->CollectedMoney(), 300);
    EXPECT_EQ(rewards->DiamondsReceived(), 3);
    TimeSpan finish = stopwatch->PlayerFinishTime();
    EXPECT_GT(finish, Ms(3000));
    auto* record = repository->GameLevel().Get("race-fixture", false);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TimeRecord, Utilities::TextFormatUtilities::FormatTimeForDB(finish));
    EXPECT_EQ(journal.Count("podium update"), 1);
    EXPECT_EQ(
        journal.Count(fmt::format("level_complete 2 'Player Finish Place: 1, Level Completion Time: {}'",
                                  LevelAnalytics::TimeSpanText(finish))),
        1);
    EXPECT_EQ(journal.Count("podium show"), 0);
    // The race counts as finished at once: leaving before the podium must not lead into a first race.
    Run(0.05);
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsPlayerFinishedFirstLevel());

    // The podium opens two seconds later; meanwhile the clock goes on for the rivals.
    Run(2.1);
    EXPECT_EQ(journal.Count("podium show"), 1);
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsPlayerFinishedFirstLevel());
    EXPECT_GT(stopwatch->ElapsedTime(), finish + Ms(2000));

    // A second finish line ends nothing again and pays nothing twice.
    int finished = 0;
    handler->LevelFinished.Connect([&](LevelInfo&) { ++finished; });
    Movement().SpawnAndResetAtPosition({38.9f, 1.05f});
    Run(0.5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(journal.Count("podium update"), 1);
    EXPECT_EQ(rewards->CollectedMoney(), 300);
    EXPECT_EQ(rewards->PlayerFinishPlace, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Lumiro::LevelManagement::level_testing
