/*
 * Checks how rivals are slowed down or hurried along by the gap between their progress and the
 * player's. A fake progress source raises the events by hand. The controller under test works out
 * a speed for each rival and passes it on to that rival's playback as a target. Two things
 * override the gap: being on or near the screen brings the speed back to 1, and four seconds after
 * the finish all rivals are sent quickly to their end.
 */
#include "gameplay/rivals/speed/bot_playback_speed_controller.h"

#include "engine/render/camera.h"
#include "gameplay/rivals/race_events.h"
#include "gameplay/rivals/speed/race_progress.h"
#include "rivals_fixture.h"

namespace Lumiro::Bots {
namespace {

struct FakeProgress final : IRaceProgress {
    engine::Signal<float> player;
    engine::Signal<BotInfo&, float> bot;
    // What the controller gets when it asks for all rivals at once. Tests also edit it directly,
    // to change a rival's progress without raising an event.
    std::vector<std::pair<engine::Handle<BotInfo>, float>> known;
    engine::Signal<float>& OnPlayerProgressChanged() override { return player; }
    engine::Signal<BotInfo&, float>& OnBotProgressChanged() override { return bot; }
    std::vector<std::pair<engine::Handle<BotInfo>, float>> BotsProgress() const override { return known; }
    void Bot(BotInfo& b, float percent) {
        // The entry is stored before the event, so a listener that asks for the list finds this
        // rival in it. Entries are appended, and a test that needs a fresh list clears it.
        known.emplace_back(&b, percent);
        bot.Raise(b, percent);
    }
};

class RivalsSpeed : public fixtures::RivalsFixture {
protected:
    RivalsSpeed() {
        auto& view = ActiveScene().CreateObject("Camera");
        camera = &view.Add<engine::Camera>();
        auto& object = ActiveScene().CreateObject("Speed");
        speed = &object.Add<BotPlaybackSpeedController>(
            BotPlaybackSpeedController::Settings{},
            BotPlaybackSpeedController::Links{&progress, &events, camera});
        Frame();
    }
    /// A rival standing at `x` (world units; the camera sees about -9.6 to 9.6).
    BotInfo& Rival(float x) {
        auto& rival = engine->GetWorld().Instantiate("Rival");
        rival.SetPosition(engine::Vec2(x, 0.f));
        BotInfo& info = fixtures::Need<BotInfo>(rival);
        // The rival's controller gets the same events and speed controller as the rest of the
        // fixture.
        fixtures::Need<BotController>(rival).Initialize(events, speed);
        return info;
    }
    // Reads the target, not the eased current speed, so a change can be checked at once without
    // running frames.
    static float Target(const BotInfo& bot) {
        return fixtures::Need<BotController>(bot.GetObject()).Playback().TargetSpeed();
    }

    RaceEvents events;
    FakeProgress progress;
    engine::Camera* camera = nullptr;
    BotPlaybackSpeedController* speed = nullptr;
};

TEST_F(RivalsSpeed, TheGapInProgressSetsTheSpeedWithinItsLimits) {
    const BotPlaybackSpeedController::Settings s;
    struct Case {
        float player, rival, speed;
    };
    // The cases fit 1 + 0.05 for each point the player is ahead, at most 2, and 1 - 0.01 for each
    // point behind. So 55 against 50 gives 1.25, 40 against 60 gives 0.8, and 100 against 0 is
    // held at 2.
    for (auto [player, rival, expected] : {Case{60, 40, 2.f}, Case{40, 60, 0.8f}, Case{100, 0, 2.f},
                                           Case{0, 100, 0.f}, Case{50, 50, 1.f}, Case{55, 50, 1.25f}})
        EXPECT_FLOAT_EQ(BotPlaybackSpeedController::SpeedFromProgress(player, rival, s), expected)
            << player << " against " << rival;
}

TEST_F(RivalsSpeed, ProgressEventsReachTheNamedRivalOnly) {
    // Both stand far outside the camera's view, so the rule for visible rivals does not reset
    // their speed.
    BotInfo& far = Rival(500.f);
    BotInfo& other = Rival(-500.f);
    // The player's progress comes first, because the rival's own event is measured against the
    // latest value known for the player.
    progress.player.Raise(60.f);
    progress.Bot(far, 40.f);
    EXPECT_FLOAT_EQ(Target(far), 2.f);
    EXPECT_FLOAT_EQ(Target(other), 1.f) << "never set: it keeps its own speed";
    // The player's progress recomputes every rival the tracker knows.
    progress.player.Raise(40.f);
    // Both are now at 40, so the speed returns to 1.
    EXPECT_FLOAT_EQ(Target(far), 1.f);
    // Changed without an event for the rival, so the new speed can come only from the list read
    // when the player's progress arrives.
    progress.known[0].second = 60.f;
    progress.player.Raise(40.f);
    EXPECT_FLOAT_EQ(Target(far), 0.8f);
    Frame();
    EXPECT_FLOAT_EQ(Target(far), 0.8f) << "off screen the speed stays";
}

TEST_F(RivalsSpeed, ARivalTheCameraNearlyShowsIsPutBackToNormal) {
    struct Case {
        float x;              ///< World units; the view's right edge is at 9.6, viewport x 1.5 at 19.2.
        float player, rival;  ///< Progress that sets the stored speed.
        float after;
    };
    // The view is 19.2 wide and starts at -9.6, so x = 17.28 lies at (17.28 + 9.6) / 19.2 = 1.4 in
    // viewport terms, and x = 21.12 at 1.6. The limit of 1.5 lies between them.
    const Case cases[] = {
        {0.f, 60.f, 50.f, 1.f},            // on screen with 1.5: back to 1
        {0.f, 50.1f, 50.f, 1.005f},        // 1.005 is close enough: left alone
        {0.9f * 19.2f, 60.f, 50.f, 1.f},   // viewport x 1.4: nearly visible
        {1.1f * 19.2f, 60.f, 50.f, 1.5f},  // viewport x 1.6: not
    };
    for (const auto& c : cases) {
        BotInfo& bot = Rival(c.x);
        progress.player.Raise(c.player);
        progress.Bot(bot, c.rival);
        Frame();
        // The -1 stands for no stored speed, so a missing entry fails the comparison instead of
        // throwing.
        EXPECT_NEAR(speed->SpeedOf(bot).value_or(-1.f), c.after, 1e-4f) << "at x " << c.x;
        EXPECT_NEAR(Target(bot), c.after, 1e-4f);
        // The rival and its list entry both go before the next case; otherwise the next player
        // event would be worked out for the old rival too.
        bot.GetObject().Destroy();
        progress.known.clear();
        Frame();
    }
}

TEST_F(RivalsSpeed, FourSecondsAfterTheFinishEveryRivalRunsToItsEnd) {
    BotInfo& bot = Rival(500.f);
    auto* controller = &fixtures::Need<BotController>(bot.GetObject());
    controller->LoadRecording(Run(200, 500.f));  // 40 s at the recorded pace
    events.RunStarted.Raise();
    progress.player.Raise(60.f);
    progress.Bot(bot, 40.f);
    events.LevelFinished.Raise(RaceLevel{});
    // 3.9 s is just short of the four-second delay, and the further 0.2 s below takes it past.
    RunFor(3.9);
    EXPECT_FALSE(speed->OverrideActive());
    EXPECT_FLOAT_EQ(Target(bot), 2.f);
    RunFor(0.2);
    EXPECT_TRUE(speed->OverrideActive());
    EXPECT_FLOAT_EQ(Target(bot), 500.f);
    progress.Bot(bot, 90.f);
    EXPECT_FLOAT_EQ(Target(bot), 500.f) << "progress no longer slows it";
    // At about twice the recorded pace the first four seconds cover some 40 frames. Then 180
    // updates at one frame each are more than enough for the rest of the 200.
    RunFor(3.0);  // one recorded frame each update
    EXPECT_TRUE(controller->Playback().IsFinished());
    // An exact comparison works because the last frame is shown at its recorded position: 500 +
    // 199.
    EXPECT_EQ(bot.GetObject().Position().x, 699.f);
    EXPECT_EQ(fixtures::ViewOf(bot).CurrentState(), Character::ViewState::Win);
}

}  // namespace
}  // namespace Lumiro::Bots
