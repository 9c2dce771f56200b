#include "menus/level_end/level_end_fixture.h"

#include "engine/ui/ui_image.h"
#include "gameplay/level/finish/finish_zone.h"
#include "menus/kit/kit_palette.h"
#include "menus/level_end/finisher_animation_controller.h"
#include "menus/level_end/finisher_panel.h"

namespace Lumiro::UI::testing {
namespace {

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
        EXPECT_EQ(Must(Row(i).PanelImage()).GetColor() == Kit::Palette::PlayerRow, player) << i;
    }
    EXPECT_EQ(Must(Row(1).FinisherScore()).Text(), "01:01:00");
    // Three places for six finishers: the rest get a row only.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(podium.PlaceController(i), nullptr);
    EXPECT_EQ(podium.PlaceController(3), nullptr);
}

TEST_F(RunResultViewTest, NextOpensTheRewardPanelOnceEvenBeforeTheLandingsEnd) {
    Arrive("Mia", 61, true);
    podium.UpdateState();
    podium.Show();
    Run(0.6);  // the fade is over, the rows are still flying in
    for (int i = 0; i < 3; ++i) Tap("LevelEndCanvas/RunResultView/NextButton");
    EXPECT_EQ(counting.initialized, 1);
    EXPECT_EQ(counting.shown, 1);
    // A second set-up (a restarted level) starts the count and the listeners afresh.
    podium.Initialize();
    EXPECT_EQ(podium.FinishedCount(), 0);
    Tap("LevelEndCanvas/RunResultView/NextButton");
    EXPECT_EQ(counting.initialized, 2);
}

TEST_F(RunResultViewTest, AnUnreadableBestTimeShowsZero) {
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
    for (int round = 0; round < 2; ++round) {
        place.StartAutoSwitchingAnimations();
        Run(90.0);
        const std::vector<std::string>& brakes = place.BrakesPlayed();
        ASSERT_GE(brakes.size(), 2u);
        for (size_t i = 0; i < brakes.size(); ++i)
            EXPECT_EQ(brakes[i], i % 2 == 0 ? "idle_break" : "idle_break_two") << round << " " << i;
    }
    place.StopAutoSwitchingAnimations();
    EXPECT_FALSE(place.IsSwitching());
}

}  // namespace
}  // namespace Lumiro::UI::testing
