/*
 * Drives the playback of a recording by hand, one Update at a time, with no engine or scene. Load
 * takes the frames, Start gives the first position, and each Update moves on and returns a step
 * whose position, state and facing are set only when there is something to apply. The speed runs
 * after a target and scales how fast recorded time passes. The tests cover that timing, the
 * special handling of long gaps and deaths, and the end of the recording.
 */
#include "gameplay/rivals/replay/recording_playback.h"

#include <gtest/gtest.h>

namespace Lumiro::Bots {
namespace {

using Character::ViewState;

// Each entry is x, time, state and death flag, while RecordingFrame takes the state before the
// time. The height is 0 throughout, so the tests reason about x alone.
std::vector<RecordingFrame> Frames(std::initializer_list<std::tuple<float, float, ViewState, bool>> list) {
    std::vector<RecordingFrame> frames;
    for (auto [x, t, state, death] : list) frames.emplace_back(engine::Vec2(x, 0.f), state, t, death);
    return frames;
}

TEST(RivalsPlayback, RebasesTimeAndInterpolatesPositionByTimeAndSpeed) {
    RecordingPlayback playback;
    // The recording starts at 100 s, and Load subtracts that, so the frames stand at 0, 0.2 and
    // 0.4 s.
    playback.Load(Frames({{0.f, 100.f, ViewState::Run, false},
                          {2.f, 100.2f, ViewState::Run, false},
                          {4.f, 100.4f, ViewState::Jump, false}}));
    EXPECT_FLOAT_EQ(playback.Frames()[0].timestamp, 0.f);
    EXPECT_NEAR(playback.Frames()[2].timestamp, 0.4f, 1e-5f);
    ASSERT_EQ(playback.Start(), engine::Vec2(0.f, 0.f));

    auto step = playback.Update(0.05f);  // a quarter of the first segment at speed 1
    ASSERT_TRUE(step.position);
    // 0.05 s of a 0.2 s segment that is 2 units long: a quarter of the way, so x is 0.5. The state
    // is left empty because it is still Run.
    EXPECT_NEAR(step.position->x, 0.5f, 1e-5f);
    EXPECT_FALSE(step.state);

    // At half speed (reached at once with enough smoothing) a frame moves half as far.
    playback.settings.speedSmoothing = 1000.f;
    playback.SetTargetSpeed(0.5f);
    // 1000 * 0.1 is far more than the whole way, so the speed is 0.5 at once. The update then
    // counts for 0.05 s, which makes 0.1 s in all: half the segment, x = 1.
    step = playback.Update(0.1f);
    EXPECT_FLOAT_EQ(playback.CurrentSpeed(), 0.5f);
    EXPECT_NEAR(step.position->x, 1.f, 1e-4f);

    // Speed 0: the rival waits where it is.
    playback.SetTargetSpeed(0.f);
    step = playback.Update(1.f);
    EXPECT_NEAR(step.position->x, 1.f, 1e-4f);
}

TEST(RivalsPlayback, TheSpeedEasesTowardsItsTarget) {
    RecordingPlayback playback;
    playback.Load(Frames({{0.f, 0.f, ViewState::Run, false}, {1.f, 100.f, ViewState::Run, false}}));
    playback.Start();
    playback.SetTargetSpeed(2.f);
    playback.Update(0.1f);  // 5 a second over 0.1 s: half the way
    // From 1 towards 2 the step is 5 * 0.1 = 0.5 of the distance, which gives 1.5.
    EXPECT_FLOAT_EQ(playback.CurrentSpeed(), 1.5f);
    playback.Update(1.f);  // the step is capped at the whole way
    // 5 * 1 would be five times the remaining distance. Without the cap the speed would shoot far
    // past 2.
    EXPECT_FLOAT_EQ(playback.CurrentSpeed(), 2.f);
}

TEST(RivalsPlayback, ALongGapIsCrossedInAFifthOfASecondShowingIdle) {
    RecordingPlayback playback;
    // Frames 1 and 2 share a position but lie 4.8 s apart: the player stood still there.
    playback.Load(Frames({{0.f, 0.f, ViewState::Run, false},
                          {1.f, 0.2f, ViewState::Run, false},
                          {1.f, 5.0f, ViewState::Run, false},
                          {3.f, 5.2f, ViewState::Run, false}}));
    playback.Start();
    auto step = playback.Update(0.2f);  // the first segment ends: on to frame 1, whose gap is 4.8 s
    EXPECT_EQ(playback.Index(), 1);
    EXPECT_TRUE(playback.IsLongStanding());
    EXPECT_EQ(step.state, ViewState::Idle);
    // Halfway through the shortened gap, so the index has to stay.
    step = playback.Update(0.1f);
    EXPECT_EQ(playback.Index(), 1);
    step = playback.Update(0.1f);  // 0.2 s, not 4.8 s
    EXPECT_EQ(playback.Index(), 2);
    EXPECT_EQ(step.state, ViewState::Run);
    // The gap is over, and the next segment runs from x 1 to 3, so Run comes back together with
    // the turn to the right.
    EXPECT_EQ(step.faceRight, true);
}

TEST(RivalsPlayback, AtFastForwardEachUpdateMovesOnByExactlyOneFrame) {
    std::vector<RecordingFrame> frames;
    for (int i = 0; i < 20; ++i)
        frames.emplace_back(engine::Vec2(float(i), 0.f), ViewState::Run, 0.2f * float(i), false);
    RecordingPlayback playback;
    playback.Load(frames);
    playback.Start();
    playback.SetTargetSpeed(500.f);
    // The speed is already about 1 + 499 * 5 / 60 = 42 after this update. One more then covers
    // some 0.7 s of recorded time, more than the 0.2 s a segment lasts.
    playback.Update(1.f / 60.f);  // the speed eases up first
    // 30 updates are more than the 19 steps from first frame to last, so the finished state is
    // tested as well.
    for (int update = 0; update < 30; ++update) {
        const int before = playback.Index();
        auto step = playback.Update(1.f / 60.f);
        // Past the last frame the playback goes on reporting Win but gives no position, so the
        // rival stays where it was put.
        if (before >= 19) {
            EXPECT_EQ(step.state, ViewState::Win);
            EXPECT_FALSE(step.position);
        } else {
            EXPECT_EQ(playback.Index(), before + 1) << "update " << update;
        }
    }
    EXPECT_TRUE(playback.IsFinished());
}

TEST(RivalsPlayback, DeathFramesPlaceTheRivalExactlyAndDoNotTurnIt) {
    RecordingPlayback playback;
    playback.Load(Frames({{0.f, 0.f, ViewState::Run, false},
                          {5.f, 0.2f, ViewState::Death, true},
                          {-3.f, 0.4f, ViewState::Death, true},
                          {-3.f, 0.6f, ViewState::Idle, false}}));
    playback.Start();
    // The first segment ends on the death frame. The next one leads from 5 back to -3, which would
    // turn a running rival to the left, but here faceRight stays empty.
    auto step = playback.Update(0.2f);
    EXPECT_EQ(step.state, ViewState::Death);
    EXPECT_EQ(step.position, engine::Vec2(5.f, 0.f));
    EXPECT_FALSE(step.faceRight);
}

TEST(RivalsPlayback, TheLastFrameShowsWinAndAOneFrameRecordingWinsAtOnce) {
    RecordingPlayback playback;
    playback.Load(Frames({{0.f, 0.f, ViewState::Run, false}, {2.f, 0.2f, ViewState::Run, false}}));
    playback.Start();
    // 0.25 s runs past the end at 0.2. The position is the last frame's own, not one extrapolated
    // beyond it.
    auto step = playback.Update(0.25f);
    EXPECT_EQ(step.state, ViewState::Win);
    EXPECT_EQ(step.position, engine::Vec2(2.f, 0.f));
    EXPECT_TRUE(playback.IsFinished());

    RecordingPlayback single;
    single.Load(Frames({{7.f, 3.f, ViewState::Run, false}}));
    EXPECT_EQ(single.Start(), engine::Vec2(7.f, 0.f));
    EXPECT_EQ(single.Update(0.1f).state, ViewState::Win);

    RecordingPlayback empty;
    // With no frames there is no position to start from and no state to show, not even Win.
    EXPECT_FALSE(empty.Start());
    EXPECT_FALSE(empty.Update(0.1f).state);
}

TEST(RivalsPlayback, ARivalKeepsItsPaceAtEveryFrameRate) {
    std::vector<RecordingFrame> frames;
    // 101 frames 0.2 s apart and one unit each: 20 s at 5 units a second, whatever the frame rate.
    for (int i = 0; i <= 100; ++i)
        frames.emplace_back(engine::Vec2(float(i), 0.f), ViewState::Run, 0.2f * float(i), false);
    for (float fps : {30.f, 60.f, 144.f}) {
        RecordingPlayback playback;
        playback.Load(frames);
        playback.Start();
        float elapsed = 0.f, x = 0.f;
        while (!playback.IsFinished()) {
            auto step = playback.Update(1.f / fps);
            elapsed += 1.f / fps;
            // A step may come without a position, in which case the last x still stands.
            if (step.position) {
                EXPECT_GE(step.position->x, x - 1e-4f) << "it never steps back";
                x = step.position->x;
            }
            if (elapsed < 10.f) {
                // The margin is the way covered in one update, 5 / 30 = 0.17 units at 30 fps, so a
                // delay that builds up from segment to segment would soon exceed it.
                EXPECT_NEAR(x, elapsed * 5.f, 5.f / fps + 1e-3f) << "at " << fps << " fps";
            }
        }
        // The finish may come up to one and a half updates early or late, which is 0.05 s at 30
        // fps.
        EXPECT_NEAR(elapsed, 20.f, 1.5f / fps) << "at " << fps << " fps";
    }
}

}  // namespace
}  // namespace Lumiro::Bots
