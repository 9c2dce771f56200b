/*
 * Plays whole levels in a simulated engine: the rig loads a scene, the tests push the cat with
 * input.force or place it directly, and then read the ranking, rewards, progress and a journal of
 * calls. Whether CompleteGuide runs before LoadLevel decides which behaviour the scene gets:
 * without it the guided level, with it a regular race after a countdown. The choice is made anew
 * at each load, so the order of those two calls matters. The first two tests take the stopwatch
 * and the analytics texts on their own.
 */
#include "level_rig.h"

namespace Lumiro::LevelManagement::level_testing {
namespace {

TEST(LevelStopwatchTest, TheCountdownEndsIntoTheRunAndTimesRoundToTheMillisecond) {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    auto& stopwatch = engine.GetWorld().ActiveScene().CreateObject("Clock").Add<Statistics::LevelStopwatch>();
    int countdowns = 0;
    // Connected before StartCountDown, which raises the event during the call itself.
    stopwatch.OnCountdownStarted.Connect([&] { ++countdowns; });
    stopwatch.StartCountDown();
    EXPECT_EQ(countdowns, 1);
    EXPECT_FLOAT_EQ(stopwatch.RemainingCountdownTime(), 3.f);
    stopwatch.Advance(2.5f);
    EXPECT_FLOAT_EQ(stopwatch.RemainingCountdownTime(), 0.5f);
    EXPECT_EQ(stopwatch.ElapsedTime(), TimeSpan::zero());
    // The step is 0.75 s with 0.5 s left; the extra 0.25 s is dropped and the remainder shows 0,
    // not a negative number.
    stopwatch.Advance(0.75f);  // the frame that ends the countdown adds no run time
    EXPECT_FALSE(stopwatch.IsCountingDown());
    EXPECT_EQ(stopwatch.RemainingCountdownTime(), 0.f);
    EXPECT_EQ(stopwatch.ElapsedTime(), TimeSpan::zero());

    struct Case {
        double seconds;
        std::int64_t ms;
    };
    // Times go to the nearest millisecond instead of being cut off: 65.2497 s gives 65250, 0.0005
    // s goes up to 1 and 0.0004 s down to 0.
    for (Case c : {Case{65.2494, 65249}, Case{65.2497, 65250}, Case{0.0005, 1}, Case{0.0004, 0}}) {
        // Clears the time of the case before and runs at once without a countdown, so the single
        // Advance below is the whole elapsed time.
        stopwatch.Restart();
        stopwatch.Advance(static_cast<float>(c.seconds));
        EXPECT_EQ(stopwatch.ElapsedTime(), Ms(c.ms)) << c.seconds;
    }
    stopwatch.Stop();
    // Once stopped, the clock ignores a full second: the reading stays at the 0 ms of the last
    // case.
    stopwatch.Advance(1.f);
    EXPECT_EQ(stopwatch.ElapsedTime(), Ms(0));
    // Takes the current reading as the player's finish time, even when that is zero.
    stopwatch.PlayerFinished();
    EXPECT_EQ(stopwatch.PlayerFinishTime(), Ms(0));
}

TEST(LevelAnalyticsTest, RegularLevelsCountFromTwoAndTimesUseTheStandardForm) {
    // The guide is number 1, so a regular level's number is its index plus 2.
    EXPECT_EQ(LevelAnalytics::RegularLevelNumber(0), 2);
    EXPECT_EQ(LevelAnalytics::RegularLevelNumber(4), 6);
    EXPECT_EQ(LevelAnalytics::GuideLevelNumber, 1);
    // A fraction is written with seven digits and left out when it is zero. Days get their own
    // part: 90,000,000 ms are 25 hours, hence "1.01:00:00".
    EXPECT_EQ(LevelAnalytics::TimeSpanText(Ms(65249)), "00:01:05.2490000");
    EXPECT_EQ(LevelAnalytics::TimeSpanText(Ms(3'600'000)), "01:00:00");
    EXPECT_EQ(LevelAnalytics::TimeSpanText(Ms(90'000'000)), "1.01:00:00");
}

// Adds nothing to the rig; it gives the tests below a suite name of their own.
class LevelLifeTest : public LevelRig {};

TEST_F(LevelLifeTest, WithoutTheGuideDoneTheGuidedLevelPlaysWithoutCountdownAndTeachesByRoom) {
    LoadLevel();
    auto* behaviour =
        dynamic_cast<GuideLevelStatesBehaviour*>(&sceneContainer->Resolve<ILevelStatesBehaviour>());
    ASSERT_NE(behaviour, nullptr);
    // Asking for the interface and for the concrete type must give the same object, or the two
    // users would work with separate states.
    EXPECT_EQ(&sceneContainer->Resolve<GuideLevelStatesBehaviour>(), behaviour);
    EXPECT_EQ(Level().LevelId(), "guide-fixture");  // whatever the current index says
    EXPECT_TRUE(Level().IsGuideLevel());
    EXPECT_EQ(journal.Count("level_start 2 ''"), 0);
    EXPECT_EQ(journal.Count("podium initialize"), 0);
    EXPECT_FALSE(stopwatch->IsCountingDown());
    EXPECT_TRUE(Corvel::AppRuntimeData::Instance(engine->GetWorld()).GameStartedFromGuideLevel);
    EXPECT_TRUE(Corvel::AppRuntimeData::Instance(engine->GetWorld()).IsFirstGameEnter);

    int runStarts = 0;
    // Connected after LoadLevel, so these listeners see what is raised from here on and nothing
    // from the load itself.
    handler->RunStarted.Connect([&] { ++runStarts; });
    std::vector<std::string> lessons;
    guide->JumpEnable.Connect([&] { lessons.emplace_back("jump"); });
    guide->GraffitiEnable.Connect([&] { lessons.emplace_back("graffiti"); });
    guide->DangerObstaclesGuide.Connect([&] { lessons.emplace_back("danger"); });
    guide->ExplosiveBoxGuide.Connect([&] { lessons.emplace_back("explosive"); });

    // The clock runs from the first frame and the cat moves at once.
    input.force = 1.f;
    Run(0.5);
    // More than 0.4 s on the clock after 0.5 s of play rules out the three-second countdown.
    EXPECT_GT(stopwatch->ElapsedTime(), Ms(400));
    EXPECT_GT(CatPosition().x, 3.f);
    ASSERT_TRUE(RunUntil([&] { return handler->IsLevelFinished(); }, 12.0));
    EXPECT_EQ(runStarts, 0);
    // The middle room teaches jumping and danger, in that order, on each entry (the death's respawn
    // lands inside it, which is no new entry); the last room the explosive box.
    EXPECT_EQ(lessons, (std::vector<std::string>{"jump", "danger", "explosive"}));

    // One finish time is checked in two places: the analytics text and the stored record, which
    // each use their own format.
    TimeSpan finish = stopwatch->PlayerFinishTime();
    EXPECT_EQ(journal.Count(fmt::format("level_complete 1 'Guide Level, Level Completion Time: {}'",
                                        LevelAnalytics::TimeSpanText(finish))),
              1);
    EXPECT_EQ(journal.Count("panel initialize"), 1);
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsGuideLevelComplete());
    EXPECT_EQ(repository->GameLevel().Get("guide-fixture", false)->TimeRecord,
              Utilities::TextFormatUtilities::FormatTimeForDB(finish));
    // The panel is prepared at the finish but shown after a delay: not yet here, but within the
    // next 2.1 s. The podium stays out of the guided level.
    EXPECT_EQ(journal.Count("panel show"), 0);
    Run(2.1);
    EXPECT_EQ(journal.Count("panel show"), 1);
    EXPECT_EQ(journal.Count("podium show"), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Finishing the guide does not switch the behaviour until the scene is loaded again.
    EXPECT_NE(dynamic_cast<GuideLevelStatesBehaviour*>(&sceneContainer->Resolve<ILevelStatesBehaviour>()),
              nullptr);
    // The guide now counts as complete, so this load gives the default behaviour and the race
    // level.
    LoadLevel();
    EXPECT_NE(dynamic_cast<DefaultLevelStatesBehaviour*>(&sceneContainer->Resolve<ILevelStatesBehaviour>()),
              nullptr);
    EXPECT_EQ(Level().LevelId(), "race-fixture");
}

TEST_F(LevelLifeTest, ARegularLevelRaisesNoLessonsEvenWithTeachingRoomsSet) {
    CompleteGuide();
    LoadLevel();
    int lessons = 0;
    for (auto* event :
         {&guide->JumpEnable, &guide->GraffitiEnable, &guide->PushBoxGuide, &guide->DangerObstaclesGuide,
          &guide->BreakingPlatformGuide, &guide->FallingObstacleGuide, &guide->ExplosiveBoxGuide})
        event->Connect([&] { ++lessons; });
    // Calls the handler directly instead of walking the cat through the rooms, so silence here is
    // the behaviour's choice and not a room that was never reached.
    for (auto* room : {&Level().RoomsProvider().GetRoom(0), &Level().RoomsProvider().GetRoom(1)})
        guide->OnPlayerRoomChanged(room);
    EXPECT_EQ(lessons, 0);
}

// The id goes into the object's name and the identity, the nickname into the profile, so two
// rivals may share a nickname and still differ. The object's name is built before the nickname is
// moved away.
Bots::BotInfo& Rival(engine::Object& parent, std::uint64_t id, std::string nickname) {
    auto& bot = parent.CreateChild(nickname + std::to_string(id)).Add<Bots::BotInfo>();
    BotUserData profile;
    profile.Nickname = std::move(nickname);
    bot.SetInfo(profile);
    bot.SetIdentity({id});
    return bot;
}

TEST_F(LevelLifeTest, RivalsAreRankedByIdentitySoOneWithThePlayersNameNeverBlocksTheFinish) {
    CompleteGuide();
    LoadLevel();
    std::vector<FinishZone*> zones = Level().GetFinishZones();
    ASSERT_EQ(zones.size(), 2u);
    FinishZone& zone = *zones[0];
    std::vector<std::string> arrivals;
    // Listens to the first zone alone, which is why the rival entering through zones[1] counts in
    // the ranking but is missing from arrivals.
    zone.ParticipantFinished.Connect([&](const std::string& name, TimeSpan, engine::Object*, bool isPlayer) {
        arrivals.push_back(name + (isPlayer ? " (player)" : ""));
    });
    auto& rivals = engine->GetWorld().ActiveScene().CreateObject("Rivals");
    auto& twin = Rival(rivals, 7, "Mia");  // the player's own name
    auto& other = Rival(rivals, 8, "Mia");
    zone.EnterRival(twin);
    zone.EnterRival(twin);        // once in, a rival is not entered again
    zones[1]->EnterRival(other);  // the zones of a level share one ranking
    EXPECT_EQ(zone.Ranking().Count(), 2);
    EXPECT_FALSE(handler->IsLevelFinished());

    // Waits out the countdown, so that the death below happens during the run.
    ASSERT_TRUE(RunUntil([&] { return handler->IsRunStarted(); }, 4.0));
    Movement().SpawnAndResetAtPosition({33.f, 1.05f});
    Run(0.2);
    Cat().GetDeath()->Die(rivals);
    ASSERT_TRUE(CatDead());
    zone.EnterPlayer(&Cat());  // a dead cat does not finish
    EXPECT_FALSE(handler->IsLevelFinished());

    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return handler->IsLevelFinished(); }, 10.0));
    // Both rivals came first, so the player is third. Were entries matched by name, the player
    // "Mia" would be taken for one already in.
    EXPECT_EQ(rewards->PlayerFinishPlace, 3);
    EXPECT_EQ(arrivals,
              (std::vector<std::string>{"Mia", "Mia (player)"}));  // the second rival came by the other line
    EXPECT_EQ(rewards->CollectedMoney(), 50);                      // third place's row
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelLifeTest, RivalsMovedByTheirPositionFinishOnceTheirBodyReachesTheLine) {
    CompleteGuide();
    LoadLevel();
    FinishZone& zone = *Level().GetFinishZones()[0];
    const engine::Rect line = zone.GetObject().Get<engine::Collider>()->Bounds();
    auto& rivals = engine->GetWorld().ActiveScene().CreateObject("Rivals");
    auto& first = Rival(rivals, 7, "Kit");
    auto& nearly = Rival(rivals, 8, "Pip");
    auto& second = Rival(rivals, 9, "Bo");
    zone.WatchRivals({engine::Handle<Bots::BotInfo>(first), engine::Handle<Bots::BotInfo>(nearly),
                      engine::Handle<Bots::BotInfo>(second)});
    auto at = [](Bots::BotInfo& bot, engine::Vec2 p) { bot.GetObject().SetPosition(engine::Vec3(p, 0.f)); };
    // The body (0.7 wide, from the position up) just reaches the line from the left, or stops a hair short.
    at(first, {line.min.x - 0.34f, line.min.y});
    // Half the body is 0.35 wide, so an offset of 0.34 overlaps the line by 0.01 while 0.36 leaves
    // a gap of 0.01.
    at(nearly, {line.min.x - 0.36f, line.min.y});
    at(second, {line.min.x - 5.f, line.min.y});
    Run(0.1);
    ASSERT_EQ(zone.Ranking().Count(), 1);
    EXPECT_EQ(zone.Ranking().Entries()[0].displayName, "Kit");
    // Placed straight onto the line from 5 units away: a rival moved by its position counts on
    // where it stands, without having to run across.
    at(second, line.Center());
    Run(0.1);
    at(second, line.Center() + engine::Vec2(5.f, 0.f));  // on past it: it stays entered, once
    Run(0.1);
    ASSERT_EQ(zone.Ranking().Count(), 2);
    EXPECT_EQ(zone.Ranking().Entries()[1].displayName, "Bo");
    EXPECT_FALSE(handler->IsLevelFinished()) << "a rival's arrival does not end the level";
}

TEST_F(LevelLifeTest, ProgressFollowsThePlayersRoomAndLearnsTheFirstRoomWhateverTheOrder) {
    CompleteGuide();
    LoadLevel();
    // Rooms 13 and 14 apart along the line start -> middle -> last.
    Room::RoomInfo* finishRoom = progress->FinishRoom();
    ASSERT_NE(finishRoom, nullptr);
    EXPECT_EQ(finishRoom->DebugName().find("last room"), 0u);
    EXPECT_NEAR(progress->TotalDistance(), 27.f, 0.01f);
    EXPECT_FLOAT_EQ(progress->PlayerProgressPercentage(), 0.f);
    ASSERT_NE(rooms->CurrentPlayerRoom(), nullptr);
    EXPECT_EQ(rooms->CurrentPlayerRoom(), Level().StartRoom());

    ASSERT_TRUE(RunUntil([&] { return handler->IsRunStarted(); }, 4.0));
    Movement().SpawnAndResetAtPosition({22.f, 1.05f});
    Run(0.1);
    // The middle room stands for 13 of the 27 units of the path, about 48.15 percent.
    EXPECT_NEAR(progress->PlayerProgressPercentage(), 100.f * 13.f / 27.f, 0.01f);

    // A tracker made after the room was reported still knows it at once.
    Progress::LevelProgressTracker* lateProgress = nullptr;
    {
        engine::World::BuildScope scope(engine->GetWorld());  // injected by the scene, then woken
        lateProgress =
            &engine->GetWorld().ActiveScene().CreateObject("Late").Add<Progress::LevelProgressTracker>();
    }
    // Read after the scope has closed, since the tracker is woken then. The cat changed no room in
    // between, so the value must come from the room already reported.
    EXPECT_NEAR(lateProgress->PlayerProgressPercentage(), 100.f * 13.f / 27.f, 0.01f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelLifeTest, PartsMadeBeforeTheLevelIsBuiltStillFollowItAndItsFirstRoom) {
    // Has to be set before LoadLevel, which builds the scene in the order it asks for.
    startUpLast = true;
    CompleteGuide();
    LoadLevel();
    ASSERT_NE(handler->CurrentLevel(), nullptr);
    EXPECT_EQ(handler->CurrentLevel(), &Level());
    EXPECT_TRUE(handler->IsLevelStarted());
    // Exactly one start: parts that existed before the level neither miss it nor cause a second
    // one.
    EXPECT_EQ(journal.Count("level_start 2 ''"), 1);
    EXPECT_NE(progress->FinishRoom(), nullptr);
    EXPECT_FLOAT_EQ(progress->PlayerProgressPercentage(), 0.f);
    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return handler->IsLevelFinished(); }, 20.0));
    // No rival was entered, so the player comes first.
    EXPECT_EQ(rewards->PlayerFinishPlace, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Lumiro::LevelManagement::level_testing
