/*
 * Builds the animator controllers of the level objects in code, each from keyframed clips, states
 * and the transitions between them. Small helpers make the clips and the two kinds of transition,
 * one fired by a parameter and one by the end of a clip, and Done validates the result before it
 * is handed out. Each call builds a new controller with its own clips. Track names must match the
 * child objects, and parameter names must match the strings the behaviours set.
 */
#include "gameplay/objects/common/object_animations.h"

#include <memory>

namespace Lumiro::Objects::Animations {

namespace {
using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::ConditionMode;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}
// Makes a transition that waits for a parameter. The 0 is the condition's threshold, which the If
// and IfNot modes used here have no need of.
AnimatorTransition On(const char* from, const char* to, const char* parameter,
                      ConditionMode mode = ConditionMode::If) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({parameter, mode, 0.f});
    return t;
}
// Makes a transition with no condition, taken once the source state has played far enough.
// `exitTime` counts in clip lengths, not seconds: the same default of 1 serves clips of 1.6 s and
// 0.2 s.
AnimatorTransition AtEnd(const char* from, const char* to, float exitTime = 1.f) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.exitTime = exitTime;
    return t;
}
engine::AnimatorControllerRef Done(std::shared_ptr<AnimatorController> c) {
    c->Validate();
    return c;
}
}  // namespace

// The "close" clip holds the whole cycle: the jaws overshoot to 86 degrees at 0.06 s, settle at
// 80, hold until 1.1 s and are flat again at 1.6 s. Its last keys equal the "open" pose, so the
// change back to Open does not jump.
engine::AnimatorControllerRef Trap() {
    // Open, the jaws lie flat either side of the hinge; shut, they stand up and meet.
    auto open = Clip("open", 0.1f, true);
    open->Linear("JawLeft", "rotation", {{0.f, 0.f}}).Linear("JawRight", "rotation", {{0.f, 0.f}});
    auto close = Clip("close", 1.6f);
    close
        ->Linear("JawLeft", "rotation",
                 {{0.f, 0.f}, {0.06f, -86.f}, {0.1f, -80.f}, {1.1f, -80.f}, {1.6f, 0.f}})
        .Linear("JawRight", "rotation", {{0.f, 0.f}, {0.06f, 86.f}, {0.1f, 80.f}, {1.1f, 80.f}, {1.6f, 0.f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Open", open).AddState("Closed", close);
    c->AddParameter("close", AnimatorParameterType::Trigger);
    AnimatorTransition snap = On("", "Closed", "close");
    // Lets a "close" that arrives while the jaws are still in Closed start the clip again instead
    // of being ignored.
    snap.canTransitionToSelf = true;
    c->AddTransition(snap).AddTransition(AtEnd("Closed", "Open"));
    return Done(c);
}

// There are no parameters here: only the step from Deactivate to Off happens by itself, and the
// behaviour has to put the animator into Activate, Idle and Deactivate by state name.
engine::AnimatorControllerRef EnergyBarrier() {
    auto off = Clip("off", 0.1f, true);
    off->Linear("Beam", "alpha", {{0.f, 0.f}}).Linear("Beam", "scale.x", {{0.f, 0.3f}});
    // The warning: the beam flickers faintly, faster and faster, before it turns lethal.
    auto on = Clip("on", 1.f);
    // The peaks fall at 0.2, 0.55, 0.78 and 0.93 s, so the gaps shrink from 0.35 to 0.23 to 0.15
    // s. Alpha stays at 0.6 or less and the width at half or less, which keeps the warning
    // distinct from the full beam of Idle.
    on->Linear("Beam", "alpha",
               {{0.f, 0.f},
                {0.2f, 0.35f},
                {0.35f, 0.f},
                {0.55f, 0.4f},
                {0.65f, 0.f},
                {0.78f, 0.45f},
                {0.85f, 0.f},
                {0.93f, 0.5f},
                {1.f, 0.6f}})
        .Linear("Beam", "scale.x", {{0.f, 0.3f}, {1.f, 0.5f}});
    auto idle = Clip("idle", 0.3f, true);
    idle->Linear("Beam", "alpha", {{0.f, 1.f}, {0.15f, 0.85f}, {0.3f, 1.f}})
        .Linear("Beam", "scale.x", {{0.f, 1.f}, {0.15f, 0.85f}, {0.3f, 1.f}});
    // Starts from the full beam of Idle and ends on the exact values of "off", so the fade runs
    // into Off without a step.
    auto deactivate = Clip("deactivate", 0.2f);
    deactivate->Linear("Beam", "alpha", {{0.f, 1.f}, {0.2f, 0.f}})
        .Linear("Beam", "scale.x", {{0.f, 1.f}, {0.2f, 0.3f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Off", off)
        .AddState("Activate", on)
        .AddState("Idle", idle)
        .AddState("Deactivate", deactivate);
    c->AddTransition(AtEnd("Deactivate", "Off"));
    c->defaultState = "Off";
    return Done(c);
}

// The clips are cut to meet: "shown" starts at -0.45, the low point of the warning, and "hide"
// ends at -0.5, where "hidden" holds the spikes. A change to one of these heights needs the same
// change in its neighbour.
engine::AnimatorControllerRef UndergroundSpike() {
    auto hidden = Clip("hidden", 0.1f, true);
    hidden->Linear("Spikes", "position.y", {{0.f, -0.5f}});
    // The first and last keys are equal, so the shiver loops without a jerk for however long the
    // start delay lasts; the default 0.5 s gives about two rounds.
    auto warn = Clip("warn", 0.24f, true);
    warn->Linear("Spikes", "position.y",
                 {{0.f, -0.45f}, {0.06f, -0.38f}, {0.12f, -0.45f}, {0.18f, -0.38f}, {0.24f, -0.45f}});
    auto shown = Clip("shown", 0.08f);
    // Rises 0.05 past the final height and drops back to 0 by 0.08 s. The clip does not loop, and
    // no transition leaves Shown when it ends: the spikes stay up until "hide" is set.
    shown->Linear("Spikes", "position.y", {{0.f, -0.45f}, {0.06f, 0.05f}, {0.08f, 0.f}});
    // The first half covers 0.35 units in 0.15 s, the second only 0.15 units in the same time. The
    // whole clip must fit in the spike's rest time, or a new warning can cut it short; the default
    // rest is 0.5 s against 0.3 s here.
    auto hide = Clip("hide", 0.3f);
    // Down as fast as ever while they can still reach the cat, then slower to their place in the floor.
    hide->Linear("Spikes", "position.y", {{0.f, 0.f}, {0.15f, -0.35f}, {0.3f, -0.5f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden", hidden).AddState("Warning", warn).AddState("Shown", shown).AddState("Hiding", hide);
    c->AddParameter("warn", AnimatorParameterType::Trigger)
        .AddParameter("show", AnimatorParameterType::Trigger)
        .AddParameter("hide", AnimatorParameterType::Trigger);
    c->AddTransition(On("", "Warning", "warn"))
        .AddTransition(On("", "Shown", "show"))
        .AddTransition(On("", "Hiding", "hide"))
        .AddTransition(AtEnd("Hiding", "Hidden"));
    return Done(c);
}

engine::AnimatorControllerRef ProjectileLauncher() {
    auto idle = Clip("idle", 0.1f, true);
    idle->Linear("Barrel", "scale.y", {{0.f, 1.f}}).Linear("Glow", "alpha", {{0.f, 0.f}});
    auto charge = Clip("charge", 0.5f);
    // The barrel stretches to 1.25 over 0.45 s, then kicks down to 0.85 in the last 0.05 s.
    charge->Linear("Barrel", "scale.y", {{0.f, 1.f}, {0.45f, 1.25f}, {0.5f, 0.85f}})
        .Linear("Glow", "alpha",
                {{0.f, 0.f}, {0.1f, 0.8f}, {0.2f, 0.2f}, {0.3f, 0.9f}, {0.38f, 0.3f}, {0.45f, 1.f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle).AddState("Charging", charge);
    c->AddParameter("StartShooting", AnimatorParameterType::Bool);
    // Both ways hang on the bool, with no exit at the clip's end: the launcher stays in Charging
    // until the behaviour clears "StartShooting", and must clear it before the next charge can
    // play from the start.
    c->AddTransition(On("Idle", "Charging", "StartShooting"))
        .AddTransition(On("Charging", "Idle", "StartShooting", ConditionMode::IfNot));
    return Done(c);
}

engine::AnimatorControllerRef VerticalLauncher() {
    auto idle = Clip("idle", 0.1f, true);
    idle->Linear("Body", "scale.y", {{0.f, 1.f}}).Linear("Body", "scale.x", {{0.f, 1.f}});
    auto pump = Clip("launch", 0.45f);
    // Width moves against height, 1.2 wide at 0.7 high and 0.85 wide at 1.25 high, so the body
    // seems to keep its volume. The push out comes between 0.3 and 0.36 s.
    pump->Linear("Body", "scale.y", {{0.f, 1.f}, {0.3f, 0.7f}, {0.36f, 1.25f}, {0.45f, 1.f}})
        .Linear("Body", "scale.x", {{0.f, 1.f}, {0.3f, 1.2f}, {0.36f, 0.85f}, {0.45f, 1.f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle).AddState("Launch", pump);
    c->AddParameter("LaunchCloud", AnimatorParameterType::Trigger);
    AnimatorTransition launch = On("", "Launch", "LaunchCloud");
    launch.canTransitionToSelf = true;
    c->AddTransition(launch).AddTransition(AtEnd("Launch", "Idle"));
    return Done(c);
}

// Has neither parameters nor transitions, so the behaviour must switch the states by name. Each
// clip writes the same three tracks, so going back to Idle after a fall restores both position and
// alpha.
engine::AnimatorControllerRef FallingPlatform() {
    auto idle = Clip("idle", 0.1f, true);
    idle->Linear("Art", "position.x", {{0.f, 0.f}})
        .Linear("Art", "position.y", {{0.f, 0.f}})
        .Linear("Art", "alpha", {{0.f, 1.f}});
    auto shake = Clip("shake", 0.12f, true);
    shake
        ->Linear("Art", "position.x",
                 {{0.f, 0.f}, {0.03f, 0.05f}, {0.06f, 0.f}, {0.09f, -0.05f}, {0.12f, 0.f}})
        .Linear("Art", "position.y", {{0.f, 0.f}})
        .Linear("Art", "alpha", {{0.f, 1.f}});
    auto fall = Clip("fall", 0.6f);
    // Sideways offset is pinned to 0 because the shake can be left at up to 0.05 to either side.
    fall->Smooth("Art", "position.y", {{0.f, 0.f}, {0.6f, -2.5f}})
        .Linear("Art", "position.x", {{0.f, 0.f}})
        .Linear("Art", "alpha", {{0.f, 1.f}, {0.6f, 0.f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle).AddState("Interaction", shake).AddState("Fall", fall);
    return Done(c);
}

engine::AnimatorControllerRef ExplosiveBox() {
    auto idle = Clip("idle", 0.1f, true);
    idle->Linear("Art", "scale.x", {{0.f, 1.f}})
        .Linear("Art", "scale.y", {{0.f, 1.f}})
        .Linear("Fuse", "alpha", {{0.f, 0.f}});
    // The fuse: blinking and swelling, quicker towards the end of the two seconds.
    auto armed = Clip("armed", 0.4f, true);
    armed->Linear("Art", "scale.x", {{0.f, 1.f}, {0.2f, 1.08f}, {0.4f, 1.f}})
        .Linear("Art", "scale.y", {{0.f, 1.f}, {0.2f, 1.08f}, {0.4f, 1.f}})
        .Linear("Fuse", "alpha", {{0.f, 0.f}, {0.2f, 1.f}, {0.4f, 0.f}});
    // Only puts scale and fuse back to rest; hiding the box after the blast is not done by this
    // clip.
    auto gone = Clip("exploded", 0.1f, true);
    gone->Linear("Art", "scale.x", {{0.f, 1.f}})
        .Linear("Art", "scale.y", {{0.f, 1.f}})
        .Linear("Fuse", "alpha", {{0.f, 0.f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle).AddState("Armed", armed, 1.f).AddState("Exploded", gone);
    c->AddParameter("isActive", AnimatorParameterType::Bool)
        .AddParameter("Explode", AnimatorParameterType::Trigger);
    // Armed can be entered from Idle alone, so an "isActive" still true after the explosion does
    // not light the fuse again.
    c->AddTransition(On("", "Exploded", "Explode"))
        .AddTransition(On("Idle", "Armed", "isActive"))
        .AddTransition(On("Armed", "Idle", "isActive", ConditionMode::IfNot));
    return Done(c);
}

}  // namespace Lumiro::Objects::Animations
