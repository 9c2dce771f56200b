#pragma once

#include "engine/animator/animator_controller.h"

namespace Lumiro::Objects::Animations {

// The animator controllers of the level objects. Each animates the children of the object it is on by
// name (the builders in the map types make those children); the states, parameters and clip names are
// what the behaviours drive.

/// Children "JawLeft", "JawRight". Trigger "close": the jaws snap shut, hold, and open again.
[[nodiscard]] engine::AnimatorControllerRef Trap();
/// Child "Beam". States "Off" (default), "Activate" (clip "on": the beam flickers as a warning),
/// "Idle" (lethal, humming), "Deactivate" (fading out, then off).
[[nodiscard]] engine::AnimatorControllerRef EnergyBarrier();
/// Child "Spikes". Triggers "warn" (the tips peek out and shiver), "show" (up), "hide" (down).
[[nodiscard]] engine::AnimatorControllerRef UndergroundSpike();
/// Child "Barrel". Bool "StartShooting": the barrel swells and glows while it charges.
[[nodiscard]] engine::AnimatorControllerRef ProjectileLauncher();
/// Child "Body". Trigger "LaunchCloud": the body squashes and pumps the object out.
[[nodiscard]] engine::AnimatorControllerRef VerticalLauncher();
/// Child "Art". States "Idle" (default), "Interaction" (shaking), "Fall" (dropping away and fading).
[[nodiscard]] engine::AnimatorControllerRef FallingPlatform();
/// Children "Art", "Fuse". Bool "isActive": the box blinks and swells on its fuse; trigger "Explode".
[[nodiscard]] engine::AnimatorControllerRef ExplosiveBox();

}  // namespace Lumiro::Objects::Animations
