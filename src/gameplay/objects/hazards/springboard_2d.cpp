/*
 * Throws whatever has a CharacterMovement when it touches the board from the accepted side, and
 * plays a tilt that is separate from the throw. The collision handler applies the impulse and
 * calls Activate, which restarts the stopwatch and starts Animate. isActivated stays set until
 * that routine finishes, so two routines never turn the board at once.
 */
#include "gameplay/objects/hazards/springboard_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/objects/common/object_sound.h"

namespace Lumiro::Objects::Traps {

void Springboard2D::OnCreate() {
    audioSource = GetObject().Get<ObjectSound>();
}

void Springboard2D::OnStart() {
    activationStopwatch = GetTime().Realtime();
}

double Springboard2D::Stopwatch() const {
    return GetTime().Realtime() - activationStopwatch;
}

void Springboard2D::OnCollisionEnter(const engine::Collision& collision) {
    auto* movement = collision.GetObject().Get<Character::CharacterMovement>();
    if (!movement || !settings.touchUtilities.IsTouched(collision.contacts)) return;
    movement->DeactivateControlsUntilFirstTouch();
    engine::Object* direction = settings.throwDirectionTransform.Get();
    // The axis with the mirroring of the springboard in it, so a mirrored one throws the other way.
    engine::Vec2 axis = direction ? direction->TransformVector({1.f, 0.f}) : GetObject().Up();
    // Unit length keeps the scale of the direction object out of the throw force. An axis too
    // short to normalise is left as it is, which avoids dividing by zero.
    if (float length = glm::length(axis); length > 1e-5f) axis /= length;
    if (auto* body = movement->CharacterRigidbody2D()) body->AddImpulse(axis * settings.throwForce);
    ++throwCount;
    if (audioSource) audioSource->Play();
    Activate();
}

void Springboard2D::Activate() {
    if (isActivated) return;
    isActivated = true;
    activationStopwatch = GetTime().Realtime();
    StartRoutine(Animate(), "springboard");
}

engine::Task<> Springboard2D::Animate() {
    const float half = settings.activationDuration * 0.5f;
    const float sign = GetObject().LocalScale().x >= 0.f ? 1.f : -1.f;
    auto first = engine::EndOfFrame();
    co_await first;
    while (true) {
        // Real time is scaled by hand, so at a steady timeScale of 0.5 a tilt of 0.4 seconds takes
        // 0.8 real ones.
        const float t = static_cast<float>(Stopwatch()) * GetTime().timeScale;
        float target = 0.f;
        float progress = 0.f;
        if (t < half) {
            target = settings.boardStartStopZAngle.y * sign;
            progress = half > 0.f ? t / half : 1.f;
        } else {
            target = settings.boardStartStopZAngle.x * sign;
            progress = half > 0.f ? (t - half) / half : 1.f;
        }
        if (engine::Object* board = settings.boardTransform.Get()) {
            const float current = board->LocalRotation();
            // Picks the shorter way round: from 350 to 0 the remainder is -350, which becomes 10,
            // so the board turns on by 10 degrees and not back by 350.
            float delta = std::fmod(target - current, 360.f);
            if (delta < 0.f) delta += 360.f;
            if (delta > 180.f) delta -= 360.f;
            // Progress applies to the gap still left from the current angle, not from a stored
            // start, so the motion is not linear.
            board->SetLocalRotation(current + delta * std::clamp(progress, 0.f, 1.f));
        }
        // The end is tested after the rotation is written, so the last pass has progress 1 and
        // leaves the board exactly at rest.
        if (t >= settings.activationDuration) {
            isActivated = false;
            co_return;
        }
        auto next = engine::EndOfFrame();
        co_await next;
    }
}

}  // namespace Lumiro::Objects::Traps
