/*
 * Checks state machines that play keyframe clips on an object and its children. A controller holds
 * the states, parameters and transitions and can serve several Animators, while each Animator
 * keeps its own state, time and parameter values. Update first looks for a transition whose
 * conditions hold, then moves the time on, writes the sampled values and raises the events it
 * passed. Some tests call Update with chosen steps, which makes the expected values easy to work
 * out; others run whole engine frames. The controllers are built in code or parsed from JSON, and
 * broken ones must be refused with a reason.
 */
#include "engine/animator/animator.h"

#include <gtest/gtest.h>

#include "engine/animator/animator_json.h"
#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Sits on the Animator's own object and writes down each event as function:string@time. The time
// is the event's place in the clip, not the running total: an event at 0.5 reads "@0.5" again on
// the second pass.
struct Calls final : Component, AnimationEventReceiver {
    std::vector<std::string> seen;
    void OnAnimationEvent(const AnimationEvent& e) override {
        seen.push_back(fmt::format("{}:{}@{}", e.function, e.stringParameter, e.time));
    }
};

// A trap: idles, arms when "isActive" is set, snaps shut on the trigger "close" from any state, and
// goes back to idle once the snap has played.
AnimatorControllerRef Trap() {
    // The arguments are the name, the length in seconds and whether the clip loops. Where the
    // length is left out, as for "snap", the last key sets it: 0.2.
    auto idle = std::make_shared<AnimationClip>("idle", 1.f, true);
    idle->Linear("Jaw", "rotation", {{0.f, 0.f}, {1.f, 10.f}});
    auto armed = std::make_shared<AnimationClip>("armed", 0.5f);
    armed->Linear("Jaw", "rotation", {{0.f, 10.f}, {0.5f, 40.f}});
    auto snap = std::make_shared<AnimationClip>("snap");
    // An empty path means the Animator's own object, other paths name a child. "collider.enabled"
    // and "sprite" are passed to handlers that the owner registers, while scale and active are
    // written to the object directly.
    snap->Linear("Jaw", "scale.y", {{0.f, 1.f}, {0.2f, 0.5f}})
        .Steps("", "collider.enabled", {{0.f, true}, {0.2f, false}})
        .Steps("Jaw", "sprite", {{0.f, std::string("trap/open")}, {0.1f, std::string("trap/shut")}})
        .Steps("Spark", "active", {{0.f, false}, {0.1f, true}})
        .Event(0.1f, "PlaySound", "snap");
    auto c = std::make_shared<AnimatorController>();
    // The first state added is the one the Animator starts in. Snap has speed 2, so its clip of
    // 0.2 s is over in 0.1 s.
    c->AddState("Idle", idle).AddState("Armed", armed).AddState("Snap", snap, 2.f);
    c->AddParameter("isActive", AnimatorParameterType::Bool)
        .AddParameter("close", AnimatorParameterType::Trigger)
        .AddParameter("power", AnimatorParameterType::Float);
    // An empty source state stands for any state, and all conditions of a transition must hold
    // together. The last one has no condition and leaves by exit time 1, the end of the clip.
    c->AddTransition({"Idle", "Armed", {{"isActive", ConditionMode::If}}})
        .AddTransition({"Armed", "Idle", {{"isActive", ConditionMode::IfNot}}})
        .AddTransition({"", "Snap", {{"close", ConditionMode::If}, {"power", ConditionMode::Greater, 0.5f}}})
        .AddTransition({"Snap", "Idle", {}, 1.f});
    c->Validate();
    return c;
}

struct AnimatorFixture : testing::Test {
    SimulatedClock clock;
    // The declaration order matters: the engine needs the clock, the objects need the engine, and
    // the Animator comes after the children its clips name.
    Engine engine{clock};
    Object& trap = engine.GetWorld().ActiveScene().CreateObject("Trap");
    Object& jaw = trap.CreateChild("Jaw");
    Object& spark = trap.CreateChild("Spark");
    std::vector<std::string> colliderLog;
    std::string sprite;
    Animator& animator = trap.Add<Animator>(Trap());

    AnimatorFixture() {
        animator.SetBoolHandler("collider.enabled",
                                [this](Object&, bool on) { colliderLog.push_back(on ? "on" : "off"); });
        animator.SetTextHandler("sprite", [this](Object&, const std::string& name) { sprite = name; });
    }
};

TEST_F(AnimatorFixture, TransitionsFollowParametersAndTriggersAreSpent) {
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.Update(0.5f);
    EXPECT_NEAR(jaw.LocalRotation(), 5.f, 1e-4f);
    animator.SetBool("isActive", true);
    // The transition is taken before the time moves, so the whole 0.25 s goes to Armed. That is
    // half of its 0.5 s clip: 10 + 30 * 0.5 = 25.
    animator.Update(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Armed");
    EXPECT_NEAR(jaw.LocalRotation(), 25.f, 1e-4f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-5f);

    // The trigger waits until the other condition holds, then is spent by the transition.
    animator.SetTrigger("close");
    // A step of zero checks the transitions without moving the time.
    animator.Update(0.f);
    EXPECT_EQ(animator.CurrentState(), "Armed");
    EXPECT_TRUE(animator.GetBool("close"));
    animator.SetFloat("power", 1.f);
    animator.Update(0.f);
    EXPECT_EQ(animator.CurrentState(), "Snap");
    EXPECT_FALSE(animator.GetBool("close"));
    // The transition from any state also applies to Snap itself, and power is still above 0.5;
    // only the spent trigger keeps the state from restarting.
    animator.Update(0.f);
    EXPECT_EQ(animator.CurrentState(), "Snap");  // not re-entered: the trigger is gone

    // The snap plays at twice its speed and leaves by exit time.
    EXPECT_FLOAT_EQ(animator.CurrentClipLength(), 0.2f);
    // 0.05 s at speed 2 is clip time 0.1, half of 0.2. The next equal step reaches the exit time,
    // and the Update after that leaves the state.
    animator.Update(0.05f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-5f);
    animator.Update(0.05f);
    animator.Update(0.01f);
    // isActive is still set, so the way from Idle to Armed is open again; that Update took one
    // transition and stopped there.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.GetBool("isActive") && animator.CurrentState() == "Armed");
}

TEST_F(AnimatorFixture, ClipsWriteTransformsFlagsHandlersAndRaiseEvents) {
    auto& calls = trap.Add<Calls>();
    std::vector<std::string> raised;
    // An event goes two ways, to the receiver on the object and to this signal, and both are
    // checked.
    animator.EventRaised.Connect([&](const AnimationEvent& e) { raised.push_back(e.function); });
    // Play samples the clip at its start at once: the handlers have been called and the spark is
    // switched off before any Update.
    animator.Play("Snap");
    EXPECT_EQ(colliderLog, (std::vector<std::string>{"on"}));
    EXPECT_EQ(sprite, "trap/open");
    EXPECT_FALSE(spark.ActiveSelf());
    animator.Update(0.05f);  // clip time 0.1: the shut picture, the spark; the event at 0.1 is next
    EXPECT_TRUE(calls.seen.empty());
    animator.Update(0.005f);
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"PlaySound:snap@0.1"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"PlaySound"}));
    EXPECT_EQ(sprite, "trap/shut");
    EXPECT_TRUE(spark.ActiveSelf());
    // 0.055 s at speed 2 is clip time 0.11, so the scale is 1 - 0.5 * 0.11 / 0.2 = 0.725.
    EXPECT_NEAR(jaw.LocalScale().y, 1.f - 0.5f * 0.11f / 0.2f, 1e-4f);
    // Clip time 0.19, just before the key at 0.2 that switches the collider off; the following
    // step passes it.
    animator.Update(0.04f);
    EXPECT_EQ(colliderLog.back(), "on");
    EXPECT_EQ(calls.seen.size(), 1u);
    animator.Update(0.01f);
    EXPECT_EQ(colliderLog.back(), "off");

    // Play at a normalized time samples there at once.
    animator.Play("Idle", 0.5f);
    EXPECT_NEAR(jaw.LocalRotation(), 5.f, 1e-4f);
    // Looked up by the clip's name, "armed", and not by the state's, "Armed". An unknown name
    // gives 0.
    EXPECT_FLOAT_EQ(animator.ClipLength("armed"), 0.5f);
    EXPECT_FLOAT_EQ(animator.ClipLength("missing"), 0.f);
}

TEST_F(AnimatorFixture, LoopingClipsRaiseEventsOnEveryPassAndBadNamesAreLogged) {
    auto pulse = std::make_shared<AnimationClip>("pulse", 1.f, true);
    pulse->Event(0.f, "Start").Event(0.5f, "Half");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pulse", pulse).AddParameter("x", AnimatorParameterType::Float);
    Object& lamp = engine.GetWorld().ActiveScene().CreateObject("Lamp");
    auto& calls = lamp.Add<Calls>();
    auto& a = lamp.Add<Animator>(c);
    a.SetSpeed(2.f);
    a.Update(0.5f);    // 0 to 1: Start, Half
    // A step includes its start but not its end: the Start at 1 belongs to this step and not to
    // the one before, so no event is lost or raised twice.
    a.Update(0.5f);    // 1 to 2: Start, Half
    a.Update(0.125f);  // 2 to 2.25: Start
    EXPECT_EQ(calls.seen,
              (std::vector<std::string>{"Start:@0", "Half:@0.5", "Start:@0", "Half:@0.5", "Start:@0"}));
    // The whole passes are counted in: two full ones and a quarter give 2.25, not 0.25.
    EXPECT_NEAR(a.NormalizedTime(), 2.25f, 1e-5f);

    auto errors = engine.GetLog().Count(LogKind::Error);
    a.Play("Nowhere");
    a.SetBool("x", true);  // a float, not a bool
    a.SetBool("x", true);  // said once
    (void)a.GetFloat("y");
    // Three errors for four bad calls: the unknown state, the float set as a bool, logged the
    // first time only, and the unknown parameter. The failed Play leaves the current state alone.
    EXPECT_EQ(engine.GetLog().Count(LogKind::Error), errors + 3);
    EXPECT_EQ(a.CurrentState(), "Pulse");
}

TEST_F(AnimatorFixture, RunsOnTheFramesGameTime) {
    // 30 frames of 1/60 s are half a second, which the scale turns into 0.25 s of state time and
    // 10 * 0.25 = 2.5 degrees.
    engine.SetTimeScale(0.5f);
    for (int i = 0; i < 30; ++i) {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
    EXPECT_NEAR(animator.StateTime(), 0.25f, 1e-3f);
    EXPECT_NEAR(jaw.LocalRotation(), 2.5f, 1e-2f);
}

// Two swinging arms, one seen and one far off the screen, run the same states and events; the far
// one, brought within a view of the screen, shows just what the seen one shows, also for what a
// state it left while far off had animated last. A child that carries a collider moves all along.
TEST(AnimatorOutOfSight, KeepsItsTimeAndEventsAndShowsThePoseItWouldHaveHadOnceBackInSight) {
    auto swing = std::make_shared<AnimationClip>("swing", 1.f, true);
    swing->Linear("Arm", "rotation", {{0.f, 0.f}, {0.5f, 90.f}, {1.f, 0.f}})
        .Linear("Arm", "alpha", {{0.f, 1.f}, {1.f, 0.2f}})
        .Linear("Hand", "position.y", {{0.f, 0.f}, {1.f, 2.f}})
        .Event(0.25f, "Tick");
    auto rest = std::make_shared<AnimationClip>("rest", 0.5f, true);
    // Moves the hand only, so after the change nothing animates the arm, and it has to keep what
    // Swing wrote last.
    rest->Linear("Hand", "position.x", {{0.f, 0.f}, {0.5f, 1.f}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Swing", swing).AddState("Rest", rest);
    controller->AddParameter("rest", AnimatorParameterType::Trigger);
    controller->AddTransition({"Swing", "Rest", {{"rest", ConditionMode::If}}});
    controller->Validate();

    SimulatedClock clock;
    Engine engine{clock};
    // The target's shape sets the width of the view: half of it is 5 * 1920 / 1080 = 8.9. One more
    // view width of 17.8 gives the 26.7, so x = 20 counts as in sight and x = 60 does not.
    engine.GetRenderer().SetTargetSize(1920, 1080);
    Scene& scene = engine.GetWorld().ActiveScene();
    Camera::Settings view;
    view.orthographicSize = 5.f;  // sees x in [-8.9, 8.9]; in sight up to 26.7
    scene.CreateObject("camera").Add<Camera>(view);
    struct Twin {
        Object* root;
        Object* arm;
        Object* hand;
        Animator* animator;
        Calls* calls;
    };
    auto make = [&](Vec2 at) {
        Object& root = scene.CreateObject("Swinger");
        root.SetPosition(at);
        Object& arm = root.CreateChild("Arm");
        arm.Add<SpriteRenderer>(engine.GetRenderer().Art().White());
        Object& hand = root.CreateChild("Hand");
        hand.Add<SpriteRenderer>(engine.GetRenderer().Art().White());
        // The collider is what keeps the hand moving out of sight, as its position matters to
        // physics even when nobody sees it.
        hand.Add<BoxCollider>(Vec2(0.2f, 0.2f));
        Calls& calls = root.Add<Calls>();
        return Twin{&root, &arm, &hand, &root.Add<Animator>(controller), &calls};
    };
    Twin seen = make({0.f, 0.f});
    Twin far = make({60.f, 0.f});
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
    };
    auto alpha = [](const Twin& t) { return t.arm->Get<SpriteRenderer>()->GetColor().a; };
    auto expectSame = [&](const char* when) {
        // Compared exactly, with no tolerance: both twins are given the same steps, so even the
        // rounding has to agree.
        EXPECT_EQ(far.arm->LocalRotation(), seen.arm->LocalRotation()) << when;
        EXPECT_EQ(alpha(far), alpha(seen)) << when;
        EXPECT_EQ(far.hand->LocalPosition(), seen.hand->LocalPosition()) << when;
        EXPECT_EQ(far.calls->seen, seen.calls->seen) << when;
        EXPECT_EQ(far.animator->StateTime(), seen.animator->StateTime()) << when;
    };

    // 40 frames are 0.67 s, past the Tick at 0.25. The seen arm is on its way back at about 60
    // degrees, far from its starting pose.
    frames(40);
    EXPECT_NE(far.arm->LocalRotation(), seen.arm->LocalRotation()) << "far off, the arm waits";
    EXPECT_EQ(far.hand->LocalPosition(), seen.hand->LocalPosition()) << "what carries a collider moves";
    EXPECT_EQ(far.calls->seen, seen.calls->seen);
    // Within a view of the screen (not yet on it): drawn once, then posed.
    far.root->SetPosition(Vec2(20.f, 0.f));
    frames(2);
    expectSame("back in sight");

    // It leaves the swing while far off: the arm keeps the swing's last pose, as the seen one does.
    far.root->SetPosition(Vec2(60.f, 0.f));
    // Lets Swing run on while the far arm waits, so the pose it must show later differs from the
    // one it was left in.
    frames(5);
    seen.animator->SetTrigger("rest");
    far.animator->SetTrigger("rest");
    // 23 frames are about 0.38 s, inside the first pass of the 0.5 s rest clip.
    frames(23);
    EXPECT_TRUE(far.animator->IsInState("Rest"));
    far.root->SetPosition(Vec2(20.f, 0.f));
    frames(2);
    expectSame("after a state change far off");
}

TEST(AnimatorController, BuiltControllersAreValidated) {
    auto clip = std::make_shared<AnimationClip>("a");
    struct Case {
        std::function<void(AnimatorController&)> build;
        const char* says;
    };
    // Each controller has a single mistake, so the text found must come from that one check: no
    // state, an unknown target, a transition nothing holds back, a number compared with a trigger,
    // and an unknown default state.
    const Case cases[] = {
        {[](AnimatorController&) {}, "at least one state"},
        {[&](AnimatorController& c) {
             c.AddState("A", clip).AddTransition({"A", "B", {}, 1.f});
         },
         "\"B\""},
        {[&](AnimatorController& c) {
             c.AddState("A", clip).AddTransition({"", "A", {}});
         },
         "condition or an exit"},
        {[&](AnimatorController& c) {
             c.AddState("A", clip).AddParameter("t", AnimatorParameterType::Trigger);
             c.AddTransition({"", "A", {{"t", ConditionMode::Greater, 1.f}}});
         },
         "does not fit"},
        {[&](AnimatorController& c) { c.AddState("A", clip).defaultState = "B"; }, "to start in"},
    };
    for (const Case& k : cases) {
        AnimatorController c;
        k.build(c);
        try {
            c.Validate();
            // Adds a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted a controller that " << k.says;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorFile, ReadsClipsStatesAndTransitions) {
    auto c = ParseAnimatorController(R"({
      "clips": [ { "name": "on", "length": 1,
                   "curves": [ { "path": "Beam", "property": "scale.y", "keys": [[0, 0], [1, 2]] },
                               { "property": "position.x", "interpolation": "step", "keys": [[0, 1], [0.5, 3]] } ],
                   "flags": [ { "property": "collider.enabled", "keys": [[0, false], [0.9, true]] } ],
                   "events": [ { "time": 1, "function": "Armed", "int": 3 } ] } ],
      "parameters": { "go": "trigger", "level": "int" },
      "states": [ { "name": "Off" }, { "name": "On", "clip": "on" } ],
      "transitions": [ { "from": "*", "to": "On", "conditions": [ { "parameter": "go" },
                                                                   { "parameter": "level", "equals": 2 } ] },
                       { "from": "On", "to": "Off", "exitTime": 1 } ]
    })",
                                     "barrier.animator.json");
    ASSERT_EQ(c->states.size(), 2u);
    EXPECT_EQ(c->DefaultState()->name, "Off");
    const AnimationClip& on = *c->FindClip("on");
    // Linear keys: a quarter of the way from 0 to 2 is 0.5. The step curve holds 1 until its next
    // key and takes the new value exactly at 0.5.
    EXPECT_NEAR(on.floats[0].curve.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(on.floats[1].curve.Evaluate(0.49f), 1.f);
    EXPECT_FLOAT_EQ(on.floats[1].curve.Evaluate(0.5f), 3.f);
    EXPECT_EQ(on.events[0].intParameter, 3);
    // The "*" of the file becomes the empty source name that stands for any state.
    EXPECT_EQ(c->transitions[0].from, "");
    EXPECT_EQ(c->transitions[0].conditions[1].mode, ConditionMode::Equals);

    SimulatedClock clock;
    Engine engine(clock);
    Object& barrier = engine.GetWorld().ActiveScene().CreateObject("Barrier");
    Object& beam = barrier.CreateChild("Beam");
    std::vector<bool> collider;
    auto& a = barrier.Add<Animator>(c);
    a.SetBoolHandler("collider.enabled", [&](Object&, bool enabled) { collider.push_back(enabled); });
    a.SetTrigger("go");
    a.SetInteger("level", 2);
    // The transition comes first, so On gets the whole half second: the beam's scale is 2 * 0.5 =
    // 1, and the step key at 0.5 has just been reached.
    a.Update(0.5f);
    EXPECT_EQ(a.CurrentState(), "On");
    EXPECT_NEAR(beam.LocalScale().y, 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(barrier.LocalPosition().x, 3.f);
    a.Update(0.5f);
    EXPECT_EQ(collider.back(), true);
    // The clip stood at its end, exit time 1, after the step before; an Update of zero length is
    // enough to leave.
    a.Update(0.f);
    EXPECT_EQ(a.CurrentState(), "Off");
}

TEST(AnimatorFile, BadDataIsRefusedWithItsPlaceAndReason) {
    struct Case {
        const char* text;
        const char* place;
        const char* reason;
    };
    // The place is the path to the offending value in the document:
    // "clips[0].curves[0].keys[1][0]" is the time of the second key, which lies before the first.
    // A misspelt member such as "sped" is refused too, so a typing error cannot quietly fall back
    // to a default.
    const Case cases[] = {
        {R"({"states": []})", "states", "at least one state"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "states[0].clip", "no clip named \"nope\""},
        {R"({"states": [{"name": "A"}], "default": "B"})", "default", "no state named \"B\""},
        {R"({"clips": [{"name": "c", "curves": [{"property": "rotation", "keys": [[1, 0], [0, 1]]}]}],
            "states": [{"name": "A"}]})",
         "clips[0].curves[0].keys[1][0]", "back in time"},
        {R"({"clips": [{"name": "c", "curves": [{"property": "rotation", "interpolation": "cubic", "keys": [[0, 0]]}]}],
            "states": [{"name": "A"}]})",
         "clips[0].curves[0].interpolation", "expected"},
        {R"({"parameters": {"p": "string"}, "states": [{"name": "A"}]})", "parameters.p",
         "expected \"bool\""},
        {R"({"parameters": {"p": "bool"}, "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "greater": 1}]}]})",
         "transitions[0].conditions[0].greater", "flag"},
        {R"({"parameters": {"n": "float"}, "states": [{"name": "A"}],
            "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "n"}]}]})",
         "transitions[0].conditions[0]", "is a number"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "transitions[0]",
         "conditions or an exit time"},
        {R"({"states": [{"name": "A", "sped": 2}]})", "states[0].sped", "unknown member"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseAnimatorController(c.text, "trap.animator.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file, "trap.animator.json");
            // The place and the reason are searched for a part, so their full wording may change
            // without breaking the test, while the file name has to match exactly.
            EXPECT_NE(e.place.find(c.place), std::string::npos) << e.what();
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
