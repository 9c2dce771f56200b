/*
 * Runs the menu's start-up, the guide skip, the progress tracker and the start checkpoint search
 * on small hand-made scenes. The menu tests hand a real bootstrapper a recording menu, so saved
 * flags and runtime data have to be set before StartMenu loads the scene. The graph tests place
 * rooms, link them, and only then pass the start room to the tracker, whose results they read with
 * no frame in between.
 */
#include "gameplay/level/bootstrap/main_menu_scene_bootstrapper.h"
#include "gameplay/level/guide/skip_guide_button.h"
#include "gameplay/level/ui/main_menu_controller.h"
#include "gameplay/rooms/room_fixture.h"
#include "level_rig.h"

namespace Lumiro::LevelManagement::level_testing {
namespace {

// One list for all four methods, so a test compares order and repeats as well as which calls were
// made.
struct FakeMenu final : UI::IMainMenuController {
    std::vector<std::string> calls;
    void SetUp() override { calls.emplace_back("set up"); }
    void HideScreens() override { calls.emplace_back("hide"); }
    void StartSearch() override { calls.emplace_back("search"); }
    void StartSearchWithInstantShow() override { calls.emplace_back("search at once"); }
};

/// The menu's start-up over the rig's engine and catalogue, in a scene of its own.
class MenuStartupTest : public LevelRig {
protected:
    FakeMenu menu;
    // Belongs to the scene and is null until StartMenu has loaded it.
    engine::Object* blocker = nullptr;

    void StartMenu() {
        auto& world = engine->GetWorld();
        world.RegisterScene("MainMenu", [this](engine::Scene& s) {
            blocker = &s.CreateObject("TouchBlocker");
            s.CreateObject("Start").Add<Bootstrap::MainMenuSceneBootstrapper>().Construct(blocker, &menu);
        });
        world.LoadScene("MainMenu");
        // The start-up calls are made by the end of these two frames; the tests read the list
        // right after.
        Frame();
        Frame();
    }
    // Held per world, not per scene: a flag set here before StartMenu is still there when the
    // menu's scene starts.
    Corvel::AppRuntimeData& Runtime() { return Corvel::AppRuntimeData::Instance(engine->GetWorld()); }
};

TEST_F(MenuStartupTest, TheFirstVisitsStartTheSearchBehindTheTouchBlocker) {
    StartMenu();
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"hide", "set up", "hide", "search"}));
    EXPECT_TRUE(blocker->ActiveSelf());
    // The sound switches were missing: both are written as on.
    EXPECT_EQ(Preferences().GetInt("MusicOn"), 1);
    EXPECT_EQ(Preferences().GetInt("SoundOn"), 1);
    EXPECT_FALSE(Runtime().IsWasBannerShownFirstTime);
    // The flag is still down after the first two frames and up by 5.1 s later, so it is raised
    // after a delay, not at start-up.
    Run(5.1);
    EXPECT_TRUE(Runtime().IsWasBannerShownFirstTime);
    // The streamed part is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuStartupTest, TheNextMatchTakesTheHighestUnlockedLevelAndShowsTheSearchAtOnce) {
    // Both flags go in before the scene loads, as they choose the path the start-up takes.
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    Runtime().StartNextMatch = true;
    StartMenu();
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"hide", "search at once"}));
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(LevelsDataOfApp().CurrentLevelIndex(), LevelsDataOfApp().LastUnlockedLevel());
    // 1.9 and then 0.2 more bracket the reset: the flag outlives the start-up and falls between
    // 1.9 and 2.1 s after it.
    Run(1.9);
    EXPECT_TRUE(Runtime().StartNextMatch);
    Run(0.2);
    EXPECT_FALSE(Runtime().StartNextMatch);
}

TEST_F(MenuStartupTest, AnOrdinaryVisitLeavesTheMenuAlone) {
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    // With the first level finished, the banner already shown and no next match asked for, hiding
    // the screens is the only call left.
    Runtime().IsWasBannerShownFirstTime = true;
    StartMenu();
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"hide"}));
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(LevelRig, SkippingTheGuideSetsTheFlagsAndTheFirstPlayerLevel) {
    // Starts away from 1, so the level check below can't pass on a value that was already there.
    repository->Profile().SetLevel(4);
    LoadLevel();
    SkipGuideButton* button = nullptr;
    {
        // The scope closes with this block, so the click comes after the building is over.
        engine::World::BuildScope scope(engine->GetWorld());
        button = &engine->GetWorld().ActiveScene().CreateObject("Skip").Add<SkipGuideButton>(nullptr);
    }
    button->OnButtonClick();
    EXPECT_EQ(repository->Profile().Level(), 1);
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsGuideLevelComplete());
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsGuideComplete());
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsPlayerFinishedFirstLevel());
}

/// Rooms in a line or a fork, their next rooms set by hand.
class LevelProgressGraphTest : public Room::testing_rooms::RoomFixture {
protected:
    // Rooms are 2 by 2 with left edges spacing apart: Line(3, 10) gives x from 0 to 2, 10 to 12
    // and 20 to 22. They come back unlinked.
    std::vector<Room::RoomInfo*> Line(int count, float spacing) {
        std::vector<Room::RoomInfo*> list;
        for (int i = 0; i < count; ++i)
            list.push_back(&Room("R" + std::to_string(i), i * spacing, 0.f, i * spacing + 2.f, 2.f));
        return list;
    }
    // Links run one way. A room never passed as from has no next rooms, which makes it a dead end
    // and so a possible finish.
    static void Link(Room::RoomInfo* from, std::vector<Room::RoomInfo*> to) {
        std::vector<engine::Handle<Room::RoomInfo>> handles(to.begin(), to.end());
        from->SetNextRooms(std::move(handles));
    }
    // The start room goes into the level info before the tracker receives it; links must already
    // be in place by then.
    Progress::LevelProgressTracker& Tracker(Room::RoomInfo* start) {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);  // a level without a start says so
        auto& info = level.Add<LevelInfo>(std::make_shared<LevelTemplate>());
        info.SetStartRoom(start);
        auto& tracker = scene.CreateObject("Progress").Add<Progress::LevelProgressTracker>();
        tracker.SetLevel(&info);
        return tracker;
    }
};

TEST_F(LevelProgressGraphTest, AStraightLineRunsFromZeroToAHundred) {
    auto rooms = Line(3, 10.f);
    Link(rooms[0], {rooms[1]});
    Link(rooms[1], {rooms[2]});
    auto& tracker = Tracker(rooms[0]);
    EXPECT_EQ(tracker.FinishRoom(), rooms[2]);
    EXPECT_FLOAT_EQ(tracker.TotalDistance(), 20.f);
    EXPECT_FLOAT_EQ(tracker.ProgressOf(rooms[0]), 0.f);
    // Two steps of 10 make 20 in total, and the middle room is 10 along: 10 / 20 is 50 percent.
    EXPECT_FLOAT_EQ(tracker.ProgressOf(rooms[1]), 50.f);
    EXPECT_FLOAT_EQ(tracker.ProgressOf(rooms[2]), 100.f);
    // Nothing leads back from the last room, and a missing path is an infinite distance, not an
    // error.
    EXPECT_EQ(Progress::LevelProgressTracker::ComputeDijkstraDistance(rooms[2], rooms[0], rooms),
              std::numeric_limits<float>::infinity());
}

TEST_F(LevelProgressGraphTest, TheNearestDeadEndIsTheFinishAndUnreachableRoomsCountAsDone) {
    // start -> near (30 away), start -> far (50 away); a room nobody leads to.
    auto& start = Room("start", 0.f, 0.f, 2.f, 2.f);
    auto& far = Room("far", 50.f, 0.f, 52.f, 2.f);
    auto& near = Room("near", 30.f, 0.f, 32.f, 2.f);
    auto& lost = Room("lost", 0.f, 40.f, 2.f, 42.f);
    // The farther room is linked first, so picking the first dead end found would fail the test.
    Link(&start, {&far, &near});
    Link(&lost, {&start});
    auto& tracker = Tracker(&start);
    EXPECT_EQ(tracker.FinishRoom(), &near);
    EXPECT_FLOAT_EQ(tracker.TotalDistance(), 30.f);
    // far lies 50 along against a total of 30, and lost can't be reached from the start; both read
    // exactly 100, not more and not infinity.
    EXPECT_FLOAT_EQ(tracker.ProgressOf(&far), 100.f);
    EXPECT_FLOAT_EQ(tracker.ProgressOf(&lost), 100.f);
}

TEST_F(LevelProgressGraphTest, AGraphWithoutADeadEndLogsItAndReportsAHundred) {
    std::vector<std::string> errors;
    engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
    // Attached before the tracker is made, because the error is logged while it takes the level.
    engine.GetLog().AddListener([&](engine::LogKind kind, std::string_view message) {
        if (kind == engine::LogKind::Error) errors.emplace_back(message);
    });
    auto rooms = Line(2, 10.f);
    Link(rooms[0], {rooms[1]});
    // Closing the loop gives both rooms a next one, so no room can be the finish.
    Link(rooms[1], {rooms[0]});
    auto& tracker = Tracker(rooms[0]);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Finish room not found in level graph!"), errors.end());
    EXPECT_FLOAT_EQ(tracker.ProgressOf(rooms[0]), 100.f);
}

TEST_F(LevelProgressGraphTest, TheStartIsTheFirstCheckpointTaggedSoDepthFirst) {
    engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
    auto& info = level.Add<LevelInfo>(std::make_shared<LevelTemplate>());
    // The expected start is a grandchild under the first child, while the other is a direct child
    // added later: a breadth-first search would return the wrong one.
    engine::Object& deep = level.CreateChild("Room").CreateChild("Start");
    deep.SetTag("StartCheckpoint");
    auto& first = deep.Add<Checkpoint>();
    engine::Object& later = level.CreateChild("Another start");
    later.SetTag("StartCheckpoint");
    later.Add<Checkpoint>();
    info.FindStartCheckpoint();
    EXPECT_EQ(info.StartCheckpoint(), &first);
    // With none tagged it says so and keeps the start it had.
    deep.SetTag("");
    later.SetTag("");
    // Compared as a difference, so warnings logged earlier in the test don't matter.
    std::uint64_t warnings = engine.GetLog().Count(engine::LogKind::Warning);
    info.FindStartCheckpoint();
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Warning), warnings + 1);
    EXPECT_EQ(info.StartCheckpoint(), &first);
}

}  // namespace
}  // namespace Lumiro::LevelManagement::level_testing
