#include "menus/level_end/level_end_fixture.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/ui/ui_image.h"
#include "gameplay/level/finish/finish_zone.h"
#include "menus/kit/kit_palette.h"
#include "menus/level_end/finisher_animation_controller.h"
#include "menus/level_end/finisher_panel.h"

namespace Lumiro::UI::testing {
namespace {

// Replaces the real reward panel, so that a tap on Next is counted and opens nothing over the
// podium.
struct CountingPanel final : IWinPanelView {
    int initialized = 0, shown = 0;
    void Initialize() override { ++initialized; }
    void Show() override { ++shown; }
    void SetActive(bool) override {}
};

struct RunResultViewTest : LevelEndScreens {
    FinishZone& zone = GetScene().CreateObject("Finish").Add<FinishZone>();
    CountingPanel counting;

    RunResultViewTest() {
        podium.GetLinks().finishZone = &zone;
        podium.GetLinks().winPanelView = &counting;
        podium.Initialize();
    }
    // Passes no racer object, so these arrivals bring no skin or colours to copy.
    void Arrive(const std::string& name, int seconds, bool player = false) {
        zone.ParticipantFinished.Raise(name, std::chrono::seconds(seconds), nullptr, player);
    }
    FinisherPanel& Row(size_t i) { return Must(podium.GetParts().finisherPanels.at(i).Get()); }
};

TEST_F(RunResultViewTest, RowsFillInArrivalOrderAndThePlayersRowIsTinted) {
    const char* names[] = {"Bolt", "Rex", "Zuzu", "Kip", "Mia", "Nox"};
    for (int i = 0; i < 6; ++i) Arrive(names[i], 60 + i, i == 4);
    EXPECT_EQ(podium.FinishedCount(), 6);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Must(Row(i).FinisherNickname()).Text(), names[i]);
        bool player = i == 4;
        // Compares two truths, so the test fails both when the player's row lacks the tint and
        // when another row has it.
        EXPECT_EQ(Must(Row(i).PanelImage()).GetColor() == Kit::Palette::PlayerRow, player) << i;
    }
    // Rex arrives at 60 + 1 = 61 seconds, shown as minutes, seconds and hundredths.
    EXPECT_EQ(Must(Row(1).FinisherScore()).Text(), "01:01:00");
    // Three places for six finishers: the rest get a row only.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(podium.PlaceController(i), nullptr);
    EXPECT_EQ(podium.PlaceController(3), nullptr);
}

TEST_F(RunResultViewTest, APlaceCopiesTheFinishersSkinAndColoursButNotTheGhostsFade) {
    // Both skins fill the same slot with different pictures, so the picture found on the place
    // tells which skin was copied.
    auto data = engine::ParseSkeletonData(R"({
      "bones": [{ "name": "root" }],
      "slots": [{ "name": "body", "bone": "root", "attachment": "body" }],
      "skins": [{ "name": "default", "attachments": { "body": { "body": { "picture": "cat/body" } } } },
                { "name": "Skins/Skins_Fox", "attachments": { "body": { "body": { "picture": "fox/body" } } } }]
    })",
                                          "finisher.skeleton.json");
    auto& rival = GetScene().CreateObject("Rival").Add<engine::SkeletonAnimation>(
        data, engine::SkeletonAnimation::Settings{.skin = "Skins/Skins_Fox"});
    // Two separate colours: the slot's belongs to the finisher's look and must be copied, while
    // the alpha of the whole skeleton on the next line is the ghost's fade and must not be.
    rival.GetSkeleton().FindSlot("body")->color = engine::Color::Hex(0x336699ff);
    rival.GetSkeleton().color.a = 0.55f;  // a rival races as a ghost
    // Raised by hand because Arrive sends no object, and the place needs the rival's object to
    // find its skeleton.
    zone.ParticipantFinished.Raise("Bolt", std::chrono::seconds(60), &rival.GetObject(), false);
    engine::SkeletonAnimation& place = Must(Must(podium.PlaceController(0)).Skeleton());
    EXPECT_EQ(place.GetSkeleton().FindSlot("body")->attachment->picture, "fox/body");
    EXPECT_EQ(place.GetSkeleton().FindSlot("body")->color, engine::Color::Hex(0x336699ff));
    EXPECT_FLOAT_EQ(place.GetSkeleton().color.a, 1.f);
    EXPECT_FLOAT_EQ(rival.GetSkeleton().color.a, 0.55f) << "the rival itself stays a ghost";
}

TEST_F(RunResultViewTest, NextOpensTheRewardPanelOnceEvenBeforeTheLandingsEnd) {
    Arrive("Mia", 61, true);
    podium.UpdateState();
    podium.Show();
    Run(0.6);  // the fade is over, the rows are still flying in
    // The first tap opens the panel and the other two must be ignored.
    for (int i = 0; i < 3; ++i) Tap("LevelEndCanvas/RunResultView/NextButton");
    EXPECT_EQ(counting.initialized, 1);
    EXPECT_EQ(counting.shown, 1);
    // A second set-up (a restarted level) starts the count and the listeners afresh.
    podium.Initialize();
    EXPECT_EQ(podium.FinishedCount(), 0);
    Tap("LevelEndCanvas/RunResultView/NextButton");
    // The first set-up had already used up its one opening, so a count of 2 shows that Initialize
    // also lets Next work again.
    EXPECT_EQ(counting.initialized, 2);
}

/// What the podium shows once every landing is over, as rectangles on the screen.
struct PodiumOnScreen {
    std::vector<engine::Rect> rows, places, times;
    engine::Rect next;
};

TEST_F(RunResultViewTest, OnEveryShapeOfScreenThePodiumShowsWholeWithNothingOverAnotherAndSurvivesATurn) {
    // Set up on a wide screen (the resting places are taken there), then turned as the race runs on.
    const char* names[] = {"Bolt", "Rex", "Zuzu", "Kip", "Mia", "Nox"};
    for (int i = 0; i < 6; ++i) Arrive(names[i], 60 + i, i == 4);
    podium.UpdateState();
    podium.Show();
    Run(4.0);
    // The short run comes first so that the layout can follow a changed target size before the
    // rectangles are read.
    auto measure = [&] {
        Run(0.1);
        PodiumOnScreen shown;
        for (size_t i = 0; i < 6; ++i)
            shown.rows.push_back(Must(Row(i).GetObject().Get<engine::RectTransform>()).ScreenRect());
        for (const auto& place : podium.GetParts().finishPlaces)
            shown.places.push_back(Must(place.Get()).ScreenRect());
        for (auto* time : {podium.GetParts().yourTimePanel.Get(), podium.GetParts().bestTimePanel.Get()})
            shown.times.push_back(Must(time).ScreenRect());
        shown.next =
            Must(Find("LevelEndCanvas/RunResultView/NextButton").Get<engine::RectTransform>()).ScreenRect();
        return shown;
    };
    // Kept from before the first turn, to be compared with the layout after the last one.
    PodiumOnScreen wide = measure();

    struct Case {
        int width, height;
    };
    // Three upright shapes, from a narrow phone to a 3:4 screen, and two wide ones. The podium is
    // not set up again between them, so each size also tests the change from the one before.
    for (Case c : {Case{720, 1280}, Case{1080, 2400}, Case{1536, 2048}, Case{1920, 1080}, Case{2520, 1080}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        engine.GetRenderer().SetTargetSize(c.width, c.height);
        PodiumOnScreen shown = measure();
        engine::Rect screen{{0.f, 0.f}, {static_cast<float>(c.width), static_cast<float>(c.height)}};
        // The rectangles lie along the axes, so two opposite corners inside the screen mean that
        // the whole rectangle is inside.
        auto whole = [&](const engine::Rect& r) { return screen.Contains(r.min) && screen.Contains(r.max); };
        // Shrunk a little: neighbours may share an edge.
        auto apart = [](const engine::Rect& a, const engine::Rect& b) {
            return !a.Expanded(-2.f).Overlaps(b);
        };
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_TRUE(whole(shown.rows[i])) << "row " << i;
            EXPECT_TRUE(apart(shown.rows[i], shown.next)) << "row " << i;
            // Starting at i + 1 checks each pair once and never a row against itself.
            for (size_t j = i + 1; j < 6; ++j) EXPECT_TRUE(apart(shown.rows[i], shown.rows[j])) << i << j;
            for (const engine::Rect& place : shown.places)
                EXPECT_TRUE(apart(shown.rows[i], place)) << "row " << i;
        }
        for (const engine::Rect& place : shown.places) {
            EXPECT_TRUE(whole(place));
            for (const engine::Rect& time : shown.times) EXPECT_TRUE(apart(place, time));
        }
        for (const engine::Rect& time : shown.times) EXPECT_TRUE(whole(time));
        EXPECT_TRUE(whole(shown.next));
        // At 720 x 1280 the button's top edge must lie below y = 1024, and each row must be wider
        // than 324 pixels.
        if (c.height > c.width) {
            // Within the thumb's reach, and larger than on a wide screen relative to the screen's width.
            EXPECT_GT(shown.next.min.y, 0.8f * static_cast<float>(c.height));
            for (size_t i = 0; i < 6; ++i)
                EXPECT_GT(shown.rows[i].Size().x, 0.45f * static_cast<float>(c.width));
        }
    }
    engine.GetRenderer().SetTargetSize(1280, 720);
    // Back to the size of the first measurement. The comparisons below are exact, so a layout that
    // added a small error with each turn would fail.
    engine.GetRenderer().SetTargetSize(1920, 1080);
    PodiumOnScreen back = measure();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(back.rows[i], wide.rows[i]) << "row " << i;
    for (size_t i = 0; i < back.places.size(); ++i)
        EXPECT_EQ(back.places[i], wide.places[i]) << "place " << i;
    EXPECT_EQ(back.times, wide.times);
    EXPECT_EQ(back.next, wide.next);
    // The button must also take a tap where it is now drawn, not only report the right rectangle.
    Tap("LevelEndCanvas/RunResultView/NextButton");
    EXPECT_EQ(counting.shown, 1);
}

TEST_F(RunResultViewTest, AnUnreadableBestTimeShowsZero) {
    // The test stores no best time and no one has arrived, so the label must fall back to zero in
    // the usual format.
    podium.UpdateState();
    EXPECT_EQ(Must(podium.GetParts().bestTime.Get()).Text(), "00:00:00");
}

}  // namespace
}  // namespace Lumiro::UI::testing

namespace Lumiro::UI::testing {
namespace {

TEST_F(RunResultViewTest, EachStartOfAPlacesIdleBeginsItsBrakesWithTheFirstClip) {
    podium.SetActive(true);
    FinisherAnimationController& place = Must(podium.PlaceController(1));
    // The second round starts while the first is still switching, so a restart must go back to
    // idle_break whichever clip came last.
    for (int round = 0; round < 2; ++round) {
        place.StartAutoSwitchingAnimations();
        Run(90.0);
        const std::vector<std::string>& brakes = place.BrakesPlayed();
        // Two clips are the least that shows both halves of the alternation. ASSERT is used
        // because an empty list would let the loop below pass without checking anything.
        ASSERT_GE(brakes.size(), 2u);
        for (size_t i = 0; i < brakes.size(); ++i)
            EXPECT_EQ(brakes[i], i % 2 == 0 ? "idle_break" : "idle_break_two") << round << " " << i;
    }
    place.StopAutoSwitchingAnimations();
    EXPECT_FALSE(place.IsSwitching());
}

}  // namespace
}  // namespace Lumiro::UI::testing
