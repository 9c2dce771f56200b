/*
 * Drives the tweener through whole engine frames and compares the values its tweens write with
 * ones worked out by hand. Time is simulated: each test starts tweens or sequences, steps the
 * frames by chosen amounts, and reads back the floats, objects or logs their setters and callbacks
 * touched. Nothing waits for real time, so the points of time are known in advance. Most checks
 * depend on the running sum of the frames stepped so far, so adding or changing one frame moves
 * every expectation after it in that test.
 */
#include "engine/tween/tweener.h"

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/host/engine.h"
#include "engine/tween/object_tweens.h"

namespace engine {
namespace {

// The order of the members matters: the clock is handed to the engine, and the two references are
// taken out of the engine, so each has to be built after the one it uses. Tests take part in this
// order too, as their locals are destroyed before the fixture is.
struct TweenFixture : testing::Test {
    SimulatedClock clock;
    // Long frames allowed: one frame may cross several loops or parts of a sequence.
    Engine engine{clock, EngineSettings{.maxFrameSeconds = 10.f}};
    Tweener& tweens = engine.GetTweens();
    World& world = engine.GetWorld();
    // A target for tweens started inside a routine; it belongs to the fixture and so outlives the
    // routine's own frame.
    float scratch = 0.f;
    // Moves the clock and runs one frame by the same amount, so that the two agree. The default of
    // a quarter second is exact in binary, which lets tests compare sums of frames without a
    // tolerance.
    void Frame(double seconds = 0.25) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    /// A float tween from 0 to 1 over one second, writing into `value`.
    Tween Unit(float& value, float seconds = 1.f) {
        // The setter holds a reference, so the float has to be alive in each frame where the tween
        // still runs.
        return tweens.FromTo([&value](float v) { value = v; }, 0.f, 1.f, seconds);
    }
};

/// Something with an alpha, as sprites and texts have.
class Fader final : public Component {
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

private:
    float alpha = 1.f;
};

using TweenerTest = TweenFixture;

// Each case runs the same tween from 2 to 6, so the value should be 2 + 4 * eased(t). For the
// quadratic ease at t = 0.5 that is 2 + 4 * 0.25 = 3.
TEST_F(TweenerTest, ValuesFollowTheirEaseAtEachFrame) {
    Curve late{{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.f, 2.f}};
    struct Case {
        const char* name;
        std::function<void(Tween&)> setEase;
        // Takes the linear progress from 0 to 1 and gives the eased one, worked out apart from the
        // tween.
        std::function<float(float)> expected;
    };
    std::vector<Case> cases = {
        {"linear (the default)", [](Tween&) {}, [](float t) { return t; }},
        {"in quad", [](Tween& t) { t.SetEase(Ease::InQuad); }, [](float t) { return t * t; }},
        {"out back overshoots", [](Tween& t) { t.SetEase(Ease::OutBack); },
         [](float t) {
             // At t = 1 u is 0, so the formula ends on exactly 1 whatever the overshoot constant
             // is.
             float u = t - 1.f;
             return u * u * ((BackOvershoot + 1.f) * u + BackOvershoot) + 1.f;
         }},
        {"a curve", [&](Tween& t) { t.SetEase(late); }, [&](float t) { return late.Evaluate(t); }},
        {"a function", [](Tween& t) { t.SetEase([](float p) { return p > 0.5f ? 1.f : 0.f; }); },
         [](float t) { return t > 0.5f ? 1.f : 0.f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = -1.f;
        Tween t = tweens.To([] { return 2.f; }, [&](float v) { value = v; }, 6.f, 1.f);
        // The ease is set after the tween is created but before its first frame, so it holds for
        // the whole run.
        c.setEase(t);
        for (float at : {0.25f, 0.5f, 0.75f, 1.f}) {
            Frame(0.25);
            EXPECT_NEAR(value, 2.f + 4.f * c.expected(at), 1e-4f) << "at " << at;
        }
        EXPECT_TRUE(t.IsComplete());
    }
}

TEST_F(TweenerTest, ObjectTransformsAndAlphaAreTweenedFromTheirValueAtTheStart) {
    Object& o = world.ActiveScene().CreateObject("box");
    o.SetPosition(Vec3(1.f, 1.f, 5.f));
    Fader& fader = o.Add<Fader>();
    MoveTo(o, Vec2(3.f, 5.f), 1.f);
    // Starts at 0.5 s and ends at 1.5 s, which makes it the last tween on the object to finish.
    ScaleTo(o, 3.f, 1.f).SetDelay(0.5f);
    RotateTo(o, 90.f, 0.5f).SetEase(Ease::InQuad);
    FadeTo(fader, 0.f, 1.f);
    Color color = Color::White;
    tweens.FromTo([&](const Color& c) { color = c; }, Color::White, Color::Clear, 1.f);
    Frame(0.5);
    EXPECT_NEAR(o.Position().x, 2.f, 1e-4f);
    // Half way from 1 to 5. The move has a 2D target, so z must keep the 5 it was given.
    EXPECT_NEAR(o.Position().y, 3.f, 1e-4f);
    EXPECT_FLOAT_EQ(o.Position().z, 5.f);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1.f);  // still in its delay
    EXPECT_FLOAT_EQ(o.LocalRotation(), 90.f);
    EXPECT_NEAR(fader.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    Frame(0.5);
    // One second in, less the delay of 0.5, the scale is half way from 1 to 3.
    EXPECT_NEAR(o.LocalScale().y, 2.f, 1e-4f);
    EXPECT_EQ(o.Position2(), Vec2(3.f, 5.f));
    // The move, the turn and the fade are over by now; the delayed scale alone keeps the object
    // marked as tweened.
    EXPECT_TRUE(tweens.IsTweening(&o));
    Frame(0.5);
    EXPECT_EQ(o.LocalScale(), Vec2(3.f));
    EXPECT_FALSE(tweens.IsTweening(&o));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenerTest, LoopsRestartOrPingPongAndRelativeEndsAddToTheStart) {
    float yoyo = 0.f, restart = 0.f, offset = 10.f;
    int steps = 0;
    Tween pingPong = Unit(yoyo).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Unit(restart).SetLoops(2);
    // Getter and setter share one variable, so the start must be read once: 10 + 4 = 14. Reading
    // it again each frame would add to a value that had already moved.
    tweens.To([&] { return offset; }, [&](float v) { offset = v; }, 4.f, 1.f).SetRelative();
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Frame(0.5);
        seen.push_back(yoyo);
    }
    // Three loops of one second in six half second frames: up, down, up. An odd number of
    // ping-pong loops ends at the far end, an even number back at the start.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f}));
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(pingPong.IsComplete());
    EXPECT_FLOAT_EQ(restart, 1.f);
    EXPECT_FLOAT_EQ(offset, 14.f);

    float endless = 0.f;
    Tween forever = Unit(endless).SetLoops(-1, LoopType::Yoyo);
    Frame(0.25);
    // This frame crosses a loop boundary. At 1.25 s the tween is a quarter into its second loop,
    // which runs backwards, so it stands at 1 - 0.25 = 0.75.
    Frame(1.0);
    EXPECT_NEAR(endless, 0.75f, 1e-5f);
    forever.Complete();  // ends the loop it is in: on the way back, at the start
    EXPECT_FLOAT_EQ(endless, 0.f);
    EXPECT_TRUE(forever.IsComplete());
}

TEST_F(TweenerTest, SequencesPlaceTweensAndCallbacksOnOneTimeline) {
    Object& o = world.ActiveScene().CreateObject("card");
    float glow = 0.f;
    std::vector<std::string> log;
    Sequence s = tweens.CreateSequence();
    // The timeline: first move 0 to 1 s, glow joined to it from 0 to 0.5 s, a gap until 1.5 s, the
    // callback there, second move 1.5 to 2.5 s. The inserted callback sits at 0.25 s and moves
    // nothing else, so the length stays 2.5 s.
    s.Append(LocalMoveXTo(o, 2.f, 1.f))
        .Join(Unit(glow, 0.5f).OnComplete([&] { log.push_back("glow"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(LocalMoveXTo(o, 4.f, 1.f))  // starts from where the first move ended
        .InsertCallback(0.25f, [&] { log.push_back("early"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 1.f);
    EXPECT_FLOAT_EQ(glow, 1.f);
    // Both fell within one frame, and they ran in the order of their times, not in the order they
    // were added.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "glow"}));
    Frame(1.0);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 2.f);
    EXPECT_EQ(log.back(), "callback");
    Frame(0.5);
    // At 2.0 s the second move is half way from 2 to 4. It was created while x was still 0, so its
    // start has to be read when the timeline reaches it.
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 3.f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 4.f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "glow", "callback", "done"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenerTest, LoopedSequencesReplayTheirPartsAndPingPongBackwards) {
    float a = 0.f, b = 0.f;
    int calls = 0;
    Sequence restart = tweens.CreateSequence();
    // One loop lasts 2 s: a in the first second, the callback at 1 s, b in the second one.
    restart.Append(Unit(a)).AppendCallback([&] { ++calls; }).Append(Unit(b));
    restart.SetLoops(2);
    Frame(1.5);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Frame(1.0);  // into the second loop: both back at the start, then a half way
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.f);
    // Reaches 4.0 s, the end of both loops. The second loop's callback was due at 3.0 s, inside
    // this frame, and still has to run exactly once.
    Frame(1.5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(restart.IsComplete());

    float x = 0.f;
    Sequence yoyo = tweens.CreateSequence();
    yoyo.Append(Unit(x)).SetLoops(2, LoopType::Yoyo);
    // Half a second into the backward loop, so the part inside the sequence is played in reverse
    // from 1 to 0.5.
    Frame(1.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_TRUE(yoyo.IsComplete());
}

TEST_F(TweenerTest, SequencesNestAndPausedTweensWait) {
    float a = 0.f, b = 0.f, c = 0.f, paused = 0.f;
    Sequence inner = tweens.CreateSequence();
    inner.Append(Unit(a)).Append(Unit(b));
    Sequence outer = tweens.CreateSequence();
    // The inner sequence takes up 0.5 to 2.5 s like any single tween, and c is joined to its
    // start. At 1.0 s a is therefore at 0.5, b has not begun, and c is at 0.5 / 2 = 0.25.
    outer.AppendInterval(0.5f).Append(inner).Join(Unit(c, 2.f));
    Tween held = Unit(paused).Pause();
    Frame(1.0);
    EXPECT_EQ((std::vector<float>{a, b, c, paused}), (std::vector<float>{0.5f, 0.f, 0.25f, 0.f}));
    held.Play();
    Frame(1.5);
    EXPECT_EQ((std::vector<float>{a, b, c, paused}), (std::vector<float>{1.f, 1.f, 1.f, 1.f}));
    EXPECT_TRUE(outer.IsComplete());
    EXPECT_TRUE(inner.IsComplete());
}

TEST_F(TweenerTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.f, unscaled = 0.f;
    int scaledCalls = 0, unscaledCalls = 0;
    Unit(scaled);
    Unit(unscaled).SetUnscaled();
    tweens.DelayedCall(0.5f, [&] { ++scaledCalls; });
    // The last argument puts the delay on unscaled time; the empty watch fills the place where
    // other calls pass an owner.
    tweens.DelayedCall(
        0.5f, [&] { ++unscaledCalls; }, LifeWatch{}, true);
    engine.SetTimeScale(0.f);
    Frame(0.5);
    Frame(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    // At double speed a frame of 0.25 s counts as 0.5 s of scaled time, which brings the scaled
    // tween half way and makes the scaled call due.
    engine.SetTimeScale(2.f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenerTest, ASleepingTweenKeepsItsClockAndWakesWhereItWouldHaveBeen) {
    // A yoyo loop asleep for a few loops writes nothing, then lands exactly where its awake twin is.
    float awake = 0.f, sleeper = 0.f;
    bool asleep = false;
    int writes = 0;
    Unit(awake, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    tweens
        .FromTo(
            [&](float v) {
                sleeper = v;
                ++writes;
            },
            0.f, 1.f, 0.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SleepWhile([&] { return asleep; });
    Frame(0.1);
    asleep = true;
    const int before = writes;
    for (int i = 0; i < 7; ++i) Frame(0.13);
    EXPECT_EQ(writes, before);
    EXPECT_NE(sleeper, awake);
    asleep = false;
    Frame(0.05);
    // Compared exactly, not within a tolerance: while asleep the tween must add up the same frame
    // steps as its twin. The sum is 1.06 s, which is 0.65 into the third loop of 0.4 s.
    EXPECT_EQ(sleeper, awake);

    // A finite one is not asked once its end is due: it completes on time, asleep or not.
    float value = 0.f;
    bool done = false;
    asleep = true;
    Unit(value, 0.5f).SleepWhile([&] { return asleep; }).OnComplete([&] { done = true; });
    Frame(0.25);
    Frame(0.25);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenerTest, ZeroLengthTweensCompleteAtTheNextUpdate) {
    float value = 0.f;
    bool called = false;
    Tween t = Unit(value, 0.f);
    tweens.DelayedCall(0.f, [&] { called = true; });
    EXPECT_FLOAT_EQ(value, 0.f);
    // No time passes in this frame; an update alone is enough to finish them. Creating them wrote
    // nothing.
    Frame(0.0);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenerTest, TweensEndQuietlyWithTheirOwnerOrTarget) {
    Object& owner = world.ActiveScene().CreateObject("owner");
    Fader& component = owner.Add<Fader>();
    Object& target = world.ActiveScene().CreateObject("target");
    int updates = 0, completions = 0;
    float value = 0.f;
    Unit(value).SetOwner(component).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Tween move = MoveTo(target, Vec2(10.f, 0.f), 1.f).OnComplete([&] { ++completions; });
    tweens.DelayedCall(
        0.75f, [&] { ++completions; }, component);
    std::string awaited;
    // What the routine needs comes in as parameters, because a lambda's captures live in the
    // lambda object and not in the coroutine's frame. The string is a reference and must outlive
    // the routine.
    auto await = [](Tween t, std::string& out) -> Task<> {
        try {
            co_await t;
            out = "completed";
        } catch (const TaskCanceled&) {
            out = "cancelled";
        }
    };
    engine.GetScheduler().Start(await(move, awaited));
    Frame();
    EXPECT_EQ(updates, 1);
    owner.Destroy();
    target.Destroy();
    Frame();  // both end at the end of this frame
    EXPECT_EQ(updates, 2);
    // Runs on to 2.0 s, past the time at which each of the three would have completed, to show
    // that none does so late.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(awaited, "cancelled");
    EXPECT_TRUE(move.IsKilled());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenerTest, KillingByIdOrTargetSkipsCompletionAndCompletingRunsIt) {
    float a = 0.f, b = 0.f, c = 0.f;
    std::vector<std::string> done;
    Unit(a).SetId("pulse").OnComplete([&] { done.push_back("a"); });
    Unit(b).SetId("pulse").OnComplete([&] { done.push_back("b"); });
    // A target is only an address to find the tween by, so a plain float will do.
    Unit(c).SetTarget(&c).OnComplete([&] { done.push_back("c"); });
    float d = 0.f;
    Tween kept = Unit(d);
    Frame();
    EXPECT_EQ(tweens.KillId("pulse"), 2u);
    EXPECT_EQ(tweens.CompleteTarget(&c), 1u);
    // Completing jumps to the end value at once, without a frame, while killing leaves a and d
    // where the last frame put them.
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_EQ(done, (std::vector<std::string>{"c"}));
    kept.Kill();
    Frame();
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(d, 0.25f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenerTest, RoutinesAwaitTweensAndDelayedCalls) {
    Object& o = world.ActiveScene().CreateObject("door");
    std::vector<double> times;
    // Starts out true, so the false at the end can only have come from the routine.
    bool secondCompleted = true;
    Tween doomed;
    auto open = [](TweenFixture& f, Object& door, std::vector<double>& at, bool& completed,
                   Tween& other) -> Task<> {
        co_await MoveTo(door, Vec2(0.f, 2.f), 0.5f);
        at.push_back(f.engine.GetTime().time);
        Tween pause = f.tweens.DelayedCall(0.25f, [] {});
        co_await pause.Wait();
        at.push_back(f.engine.GetTime().time);
        other = f.Unit(f.scratch);  // killed at once
        other.Kill();
        // A killed tween gives false here, where awaiting the tween itself throws TaskCanceled.
        bool result = co_await other.WaitEnd();
        completed = result;
    };
    engine.GetScheduler().Start(open(*this, o, times, secondCompleted, doomed));
    for (int i = 0; i < 4; ++i) Frame();
    // The move ends with the second frame and the delay starts from there, so 0.5 + 0.25 = 0.75.
    EXPECT_EQ(times, (std::vector<double>{0.5, 0.75}));
    EXPECT_FALSE(secondCompleted);
    EXPECT_EQ(o.Position2(), Vec2(0.f, 2.f));
}

}  // namespace
}  // namespace engine
