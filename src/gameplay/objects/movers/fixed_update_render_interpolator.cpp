/*
 * Samples a mover's pose on physics steps and places its own object from those samples on late
 * updates. Record shifts the current pose into the last one and stores the difference, which
 * OnLateUpdate scales by the elapsed fraction of a step. OnStart makes both poses equal, so
 * nothing drifts before the first step.
 */
#include "gameplay/objects/movers/fixed_update_render_interpolator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles::Utilities {

namespace {
/// The shortest signed turn from a to b, in degrees.
float Turn(float a, float b) {
    // The remainder lies between -360 and 360, and one correction brings it within half a turn.
    // From 350 to 10 it is -340, which becomes 20.
    float d = std::fmod(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
}  // namespace

void FixedUpdateRenderInterpolator::OnStart() {
    if (engine::Object* mover = settings.actualMover.Get()) {
        currentFixedUpdatePosition = lastFixedUpdatePosition = mover->Position();
        currentFixedUpdateRotation = lastFixedUpdateRotation = mover->Rotation();
    }
}

void FixedUpdateRenderInterpolator::OnPhysicsStep() {
    Record();
}

void FixedUpdateRenderInterpolator::Record() {
    engine::Object* mover = settings.actualMover.Get();
    if (!mover) return;
    lastFixedUpdatePosition = currentFixedUpdatePosition;
    currentFixedUpdatePosition = mover->Position();
    // Making both positions equal gives a zero displacement, which stops Extrapolate from
    // overshooting as well. The rotation is still blended. A mover that regularly covers more than
    // one unit per step would snap on every step.
    if (glm::distance(lastFixedUpdatePosition, currentFixedUpdatePosition) > 1.f)
        lastFixedUpdatePosition = currentFixedUpdatePosition;
    lastFixedUpdateRotation = currentFixedUpdateRotation;
    currentFixedUpdateRotation = mover->Rotation();
    lastDisplacement = currentFixedUpdatePosition - lastFixedUpdatePosition;
    lastRotation = Turn(lastFixedUpdateRotation, currentFixedUpdateRotation);
}

void FixedUpdateRenderInterpolator::OnLateUpdate() {
    engine::Object* mover = settings.actualMover.Get();
    if (!mover) return;
    const float t = std::clamp(GetTime().physicsInterpolation, 0.f, 1.f);
    engine::Object& self = GetObject();
    switch (settings.spriteInterpolation) {
        case SpriteInterpolation::None:
            self.SetPosition(mover->Position());
            self.SetRotation(mover->Rotation());
            break;
        case SpriteInterpolation::Interpolate:
            self.SetPosition(lastFixedUpdatePosition +
                             (currentFixedUpdatePosition - lastFixedUpdatePosition) * t);
            // Adding the shortest turn avoids the long way round: halfway from 350 to 10 gives
            // 360, not 180.
            self.SetRotation(lastFixedUpdateRotation + lastRotation * t);
            break;
        case SpriteInterpolation::Extrapolate:
            // This is a guess from the last step, so it runs past a mover that stops or turns
            // until the next sample corrects it.
            self.SetPosition(currentFixedUpdatePosition + lastDisplacement * t);
            self.SetRotation(currentFixedUpdateRotation + lastRotation * t);
            break;
    }
}

}  // namespace Lumiro::Objects::Obstacles::Utilities
