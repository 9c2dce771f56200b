/*
 * Checks the race HUD by feeding it inputs and reading what it would display: the countdown's
 * text, the coin box's width and the places of the heads on the progress bar. The stopwatch runs
 * over real frames, while the coin box and the bar are driven by direct calls and read back at
 * once. The fixture also gathers logged errors, so a test can check what a component reports when
 * it is set up without one of its links.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_test_support.h"
#include "foundation/kit/ui/label_text.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/speed/race_progress.h"
#include "menus/hud/gameplay_view.h"
#include "menus/hud/level_countdown_ui.h"
#include "menus/hud/level_progress_tracker_view.h"
#include "menus/kit/kit_builder.h"

namespace Lumiro {
namespace {

using engine::Vec2;

struct HudTest : ::testing::Test, engine::uitest::HeadlessUi {
    engine::UiBuilder ui{GetScene()};
    engine::UiElement& canvas = ui.Canvas("HudCanvas");
    std::vector<std::string> errors;
    // Listens from construction on, so errors logged while a test builds its components are caught
    // too. Tags are stripped to let tests compare plain text.
    HudTest() {
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error) errors.push_back(engine::Log::StripTags(message));
        });
    }
};

TEST_F(HudTest, TheCountdownShowsWholeSecondsRoundedUpThenStart) {
    // 2.4 s left rounds up to 3, so the "3" stays for 0.4 s and the "2" and "1" for a full second
    // each.
    auto& stopwatch = GetScene().CreateObject("Systems").Add<Statistics::LevelStopwatch>(
        Statistics::LevelStopwatch::Settings{.countdownTime = 2.4f});
    auto& holder = canvas.Empty("Countdown").Anchor(engine::Anchor::Center).Size(600.f, 300.f);
    auto& label = holder.Label("", "CountdownText");
    auto& countdown = holder.GetObject().Add<LevelCountdownUI>(&label.Get<engine::Label>(),
                                                               LevelCountdownUI::Settings{}, &stopwatch);
    fingers.Frame();
    stopwatch.StartCountDown();
    std::vector<std::string> shown;
    for (int i = 0; i < 260; ++i) {
        fingers.Frame();
        const std::string& text = label.Get<engine::Label>().Text();
        // Notes a text only when it changes, which reduces 260 frames to the sequence shown. The
        // label starts empty, yet the list must begin with "3", so the first frame after the start
        // already has to set it.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "START!"}));
    EXPECT_FALSE(countdown.IsCounting());
    EXPECT_EQ(holder.GetObject().LocalScale(), Vec2(0.f));  // shrunk away after START!
}

TEST_F(HudTest, TheCoinBoxWidensPastThreeDigitsUpToItsLimit) {
    auto& coins = UI::Kit::Counter(canvas, "Coins", UI::Kit::Art::IconCoin, {240.f, 92.f});
    engine::Object& text = *UI::Kit::FindPart(coins.GetObject(), "CoinsText");
    text.Add<Brindle::LabelText>();
    auto& view = canvas.GetObject().Add<GameplayView>(
        GameplayView::Parts{.moneyText = text.Get<engine::Label>(), .moneyRect = &coins.Rect()},
        GameplayView::Links{}, GameplayView::Settings{.moneyRectWidthMax = 420.f});
    fingers.Frame();
    // Calls the fitting directly, so the width can be read without running a frame.
    auto widthFor = [&](const char* balance) {
        text.Get<engine::Label>()->SetText(balance);
        view.FitMoneyRect();
        return coins.Rect().SizeDelta().x;
    };
    float three = widthFor("999");
    float five = widthFor("12345");
    // Up to three digits the box keeps the 240 it was built with. The growth from five to seven
    // digits must then match that from three to five, and ten digits stop at 420.
    EXPECT_FLOAT_EQ(three, 240.f);
    EXPECT_GT(five, three);
    EXPECT_NEAR(widthFor("1234567") - five, (five - three), 0.5f);  // one "0" width a digit
    EXPECT_FLOAT_EQ(widthFor("9999999999"), 420.f);
}

// Satisfies the link without doing anything: the test never fires these signals and calls the
// bar's handlers itself.
struct FakeProgress final : Bots::IRaceProgress {
    engine::Signal<float> player;
    engine::Signal<Bots::BotInfo&, float> bot;
    engine::Signal<float>& OnPlayerProgressChanged() override { return player; }
    engine::Signal<Bots::BotInfo&, float>& OnBotProgressChanged() override { return bot; }
    std::vector<std::pair<engine::Handle<Bots::BotInfo>, float>> BotsProgress() const override { return {}; }
};

TEST_F(HudTest, RaceBarGroupsCloseHeadsBehindTheirLeaderAndStacksThemAtTheEnds) {
    FakeProgress progress;
    auto& strip = canvas.Empty("Icons").Anchor(engine::Anchor::Center).Size(1000.f, 10.f);
    auto& bar = canvas.GetObject().Add<LevelProgressTrackerView>(
        &strip.Rect(), LevelProgressTrackerView::Settings{},
        LevelProgressTrackerView::Links{.progressTracker = &progress});
    fingers.Frame();
    EXPECT_EQ(errors, std::vector<std::string>{"BotsCreator is null!"});  // inert without the rivals' source
    auto& a = GetScene().CreateObject("A").Add<Bots::BotInfo>();
    auto& b = GetScene().CreateObject("B").Add<Bots::BotInfo>();
    bar.BotsCreated({&a, &b});
    // One icon for the player and one for each of the two rivals. In the layout the player's key
    // is nullptr.
    ASSERT_EQ(bar.IconCount(), 3u);

    bar.PlayerProgressChanged(40.f);
    bar.BotProgressChanged(a, 41.2f);
    bar.BotProgressChanged(b, 39.f);
    auto layout = bar.Layout();
    // The strip is 1000 wide and centred, so progress p lies at -500 + 10p: 41.2 gives -88. The
    // player at 40 is then drawn at -98, not at its own -100.
    float leader = -500.f + 1000.f * 0.412f;
    EXPECT_FLOAT_EQ(layout[&a].x, leader);
    EXPECT_FLOAT_EQ(layout[nullptr].x, leader - 10.f);  // within 1.5 of the leader
    // Closeness is measured from the leader, not from the next head: this rival is only 1 behind
    // the player but still stands apart.
    EXPECT_FLOAT_EQ(layout[&b].x, -500.f + 390.f);      // 2.2 behind: a group of its own

    // Equal progress: the first to get there leads; at the finish (and past it) they stack.
    bar.BotProgressChanged(b, 99.6f);
    // 130 is held at the end of the strip, 500. The rival is just 0.4 behind, yet keeps its own
    // 496 instead of being moved to 490, 10 behind the leader.
    bar.PlayerProgressChanged(130.f);
    layout = bar.Layout();
    EXPECT_FLOAT_EQ(layout[nullptr].x, 500.f);
    EXPECT_FLOAT_EQ(layout[&b].x, -500.f + 996.f);
}

}  // namespace
}  // namespace Lumiro
