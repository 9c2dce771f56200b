/*
 * Computes one velocity per physics step and writes it to the body near the end. OnUpdate only
 * records the jump button; OnPhysicsStep consumes that record and works in a fixed order: first
 * placement, fall cap, controls flags, ground and ceiling probes, press and buffer, then the
 * jump's force phase. Later stages read flags set by earlier ones in the same step, so the order
 * matters. The step's timers add up deltaTime, while the stopwatches compare real time.
 */
#include "gameplay/character/movement/character_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/input/character_input_provider.h"
#include "gameplay/character/movement/jump.h"
#include "gameplay/character/movement/start_point_provider.h"
#include "gameplay/character/sensing/touches_detector_2d.h"
#include "gameplay/rooms/lines/animation_curve_extensions.h"

namespace Lumiro::Character {

void CharacterMovement::Inject(engine::Resolver& resolver) {
    characterInputProvider = resolver.TryGet<ICharacterInputProvider>();
    startPointProvider = resolver.TryGet<IStartPointProvider>();
}

engine::Rigidbody* CharacterMovement::CharacterRigidbody2D() const {
    return characterRigidbody2D ? characterRigidbody2D : GetObject().Get<engine::Rigidbody>();
}

engine::Collider* CharacterMovement::CharacterCollider2D() const {
    return characterCollider2D ? characterCollider2D : GetObject().Get<engine::Collider>();
}

double CharacterMovement::Now() const {
    return GetTime().Realtime();
}

void CharacterMovement::OnCreate() {
    minControlsDeactivationDuration = settings.minControlsDeactivationDurationDefault;
    jumpStopwatchStart = Now();
    controlsDeactivationStopwatchStart = Now();
    engine::Object& self = GetObject();
    characterRigidbody2D = self.Get<engine::Rigidbody>();
    characterCollider2D = self.Get<engine::Collider>();
    touchesDetector2D = self.Get<TouchesDetector2D>();
    jump = self.Get<Entities::Jump>();
    if (characterRigidbody2D) initialGravity = characterRigidbody2D->GravityScale();
    // Off until the first physics step has placed the body, so contacts at the spawn spot are not
    // sensed.
    if (touchesDetector2D) touchesDetector2D->SetEnabled(false);
}

void CharacterMovement::OnEnable() {
    // Holds the body until a physics step finds the controls on and turns it Dynamic.
    if (characterRigidbody2D) characterRigidbody2D->SetType(engine::BodyType::Kinematic);
}

void CharacterMovement::OnUpdate() {
    bool held = characterInputProvider && characterInputProvider->IsJump();
    // At a high frame rate a press and its release can both fall between two physics steps: keep the
    // press so the next step still sees it as a tap.
    if (held && !currentJumpInput) pressSinceLastStep = true;
    currentJumpInput = held;
}

float CharacterMovement::Curve(float jumpTime) const {
    return settings.jumpForceApplyingCurve.Evaluate(jumpTime / settings.applyJumpForceDuration) *
           settings.jumpForce;
}

void CharacterMovement::StartJump() {
    isJumpStarted = true;
    jumpTimer = 0.f;
    if (jump) jump->OnJump();
    // Cancels coyote time: once the feet leave the ground, isGrounded drops at once instead of
    // after groundResetDelay, which prevents a second jump in the air.
    hasJumped = true;
    if (sounds.jump) {
        sounds.jump->Stop();
        sounds.jump->Play();
    }
}

void CharacterMovement::EndJump() {
    isJumpStarted = false;
    jumpTimer = 0.f;
}

void CharacterMovement::OnPhysicsStep() {
    if (!characterRigidbody2D) return;
    engine::Rigidbody& body = *characterRigidbody2D;
    const float dt = GetTime().deltaTime;
    engine::Vec2 velocity = body.Velocity();
    float vx = velocity.x;
    float vy = velocity.y;

    if (!isTransformInitialized) {
        body.SetRotation(0.f);
        // Tried once only: if the provider has no position yet, the body stays where it is and
        // later steps do not ask again.
        if (startPointProvider)
            if (auto start = startPointProvider->StartCheckpointPosition()) body.SetPosition(*start);
        isTransformInitialized = true;
    }
    if (touchesDetector2D && !touchesDetector2D->Enabled()) touchesDetector2D->SetEnabled(true);

    const float limit = settings.maxFallingSpeedLimit;
    // Only falling is capped: with a limit of 10, a vy of -15 becomes -10 while a rise of 15
    // passes.
    if (limit != 0.f && vy <= -limit) vy = -limit;

    // The cooldown keeps a contact present at launch from handing the controls back at once.
    if (touchesDetector2D && touchesDetector2D->IsTouchSomething() && !IsControlsDeactivationCooldown())
        isControlsDeactivated = false;

    const bool controlsOn = !isControlsDeactivated && !isControlsDeactivatedManually;
    // With the controls off vx keeps the body's own value, so a launch's sideways speed survives;
    // with them on, input replaces it entirely and a missing provider counts as 0.
    if (controlsOn) {
        vx = (characterInputProvider ? characterInputProvider->GetHorizontalMoveForce() : 0.f) *
             settings.speed;
        if (body.IsKinematic()) body.SetType(engine::BodyType::Dynamic);
    }

    const bool feetOnGround = IsGrounded();
    if (feetOnGround) {
        isGrounded = true;
        hasJumped = false;
        groundResetTimer = 0.f;
    } else if (hasJumped) {
        isGrounded = false;
        groundResetTimer = 0.f;
    } else {
        // Coyote time: the flag outlives the contact until the timer reaches groundResetDelay,
        // about five steps of 0.02 s at the default 0.1 s. Any contact resets the timer.
        groundResetTimer += dt;
        if (groundResetTimer >= settings.groundResetDelay) isGrounded = false;
    }

    isTopTouched = IsCeilingTouched();

    const bool jumpInput = currentJumpInput || pressSinceLastStep;
    pressSinceLastStep = false;
    // Only the change from released to pressed counts, so holding the button through a landing
    // does not start another jump by itself.
    if (jumpInput && !previousJumpInput) {
        if (!isGrounded) {
            jumpBufferActive = true;
            jumpBufferTimer = settings.jumpBufferTime;
        }
        if (!isJumpStarted && isGrounded && !isControlsDeactivatedManually) StartJump();
    }

    // A buffered press waits for ground, for the end of a running jump and for the controls. The
    // step of the press already uses up one dt, so at 0.02 s a 0.2 s buffer lasts about ten steps.
    if (jumpBufferActive) {
        if (isGrounded && !isJumpStarted && controlsOn) {
            StartJump();
            jumpBufferActive = false;
        } else {
            jumpBufferTimer -= dt;
            if (jumpBufferTimer <= 0.f) jumpBufferActive = false;
        }
    }

    if (isJumpStarted) {
        // Hitting a ceiling ends the force phase and leaves vy as the body reported it; otherwise
        // the curve would keep pushing the cat against it.
        if (isTopTouched) {
            EndJump();
        } else if (!controlsOn) {
            // Taken over: the jump stays started and resumes once the controls are back.
        } else if (jumpInput) {
            // The timer is checked before it advances, so the last forced step can read past the
            // curve's end: 0.34 passes the check against 0.35, becomes 0.36 and is evaluated at
            // about 1.03.
            if (jumpTimer < settings.applyJumpForceDuration) {
                jumpTimer += dt;
                vy = Curve(jumpTimer);
            } else {
                EndJump();
            }
        } else {
            // An early release jumps ahead on the curve for one last forced step: released at 0.04
            // s, the timer is set to 0.125 and vy taken from there. A later release ends the phase
            // without touching vy.
            if (jumpTimer < settings.mandatoryJumpForceDuration) {
                jumpTimer = settings.mandatoryJumpForceDuration;
                vy = Curve(jumpTimer);
            }
            EndJump();
        }
    }

    body.SetVelocity({vx, vy});
    previousJumpInput = jumpInput;

    if (settings.standingFriction > 0.f && characterCollider2D) {
        // Uses the raw probe, not isGrounded, so coyote time in the air does not count as
        // standing.
        bool standing = controlsOn && feetOnGround && vx == 0.f && !isJumpStarted;
        float friction = standing ? settings.standingFriction : 0.f;
        if (characterCollider2D->Friction() != friction) characterCollider2D->SetFriction(friction);
    }

    if (controlsOn && sounds.run && IsGrounded() && vx != 0.f && !sounds.run->IsPlaying()) sounds.run->Play();
}

// Speed integrated over time: the curve's area on 0..1 is scaled back to seconds and to units per
// second. The default flat curve gives 1 * 0.35 * 7 = 2.45 units.
float CharacterMovement::MaxJumpHeight() const {
    return Utilites::AnimationCurveExtensions::GetAreaUnderCurve(settings.jumpForceApplyingCurve, 0.f, 1.f,
                                                                 10) *
           settings.applyJumpForceDuration * settings.jumpForce;
}

float CharacterMovement::MinJumpHeight() const {
    // The mandatory part as a fraction of the curve: 0.125 / 0.35 is about 0.357, which on the
    // flat default curve gives 0.357 * 0.35 * 7, about 0.875 units.
    float end = settings.mandatoryJumpForceDuration / settings.applyJumpForceDuration;
    return Utilites::AnimationCurveExtensions::GetAreaUnderCurve(settings.jumpForceApplyingCurve, 0.f, end,
                                                                 10) *
           settings.applyJumpForceDuration * settings.jumpForce;
}

void CharacterMovement::SpawnAndResetAtPosition(engine::Vec2 position) {
    if (!characterRigidbody2D) {
        GetObject().SetPosition(position);
        return;
    }
    characterRigidbody2D->SetVelocity(engine::Vec2(0.f));
    characterRigidbody2D->SetPosition(position);
}

void CharacterMovement::DeactivateCharacterMovementControl(bool isDeactivated, engine::BodyType bodyType,
                                                           bool resetVelocity) {
    isControlsDeactivatedManually = isDeactivated;
    if (!characterRigidbody2D) return;
    // A Kinematic type lasts only while one of the two controls-off flags is set; otherwise the
    // next step makes the body Dynamic again.
    characterRigidbody2D->SetType(bodyType);
    if (resetVelocity) characterRigidbody2D->SetVelocity(engine::Vec2(0.f));
}

void CharacterMovement::DeactivateControlsUntilFirstTouch(std::optional<float> overrodeDuration) {
    // Set anew on each call, so an override does not carry over to a later call without one.
    minControlsDeactivationDuration =
        overrodeDuration.value_or(settings.minControlsDeactivationDurationDefault);
    isControlsDeactivated = true;
    controlsDeactivationStopwatchStart = Now();
}

void CharacterMovement::ResetVelocity() {
    if (characterRigidbody2D) characterRigidbody2D->SetVelocity(engine::Vec2(0.f));
}

void CharacterMovement::ResetJumpStopwatch() {
    jumpStopwatchStart = Now();
    // The jump's force phase is timed by jumpTimer: restarting it keeps a held jump rising.
    if (isJumpStarted) jumpTimer = 0.f;
}

void CharacterMovement::SetFallingSpeedLimit(float newSpeedLimit) {
    // The step compares vy with -limit, so the limit must not be negative; -10 is stored as 10.
    settings.maxFallingSpeedLimit = std::abs(newSpeedLimit);
}

// The three jump queries measure from creation or the last ResetJumpStopwatch, whereas the step's
// force phase runs on jumpTimer.
bool CharacterMovement::IsMandatoryJump() const {
    return Now() - jumpStopwatchStart < settings.mandatoryJumpForceDuration;
}

bool CharacterMovement::IsCanApplyJumpForce() const {
    return Now() - jumpStopwatchStart < settings.applyJumpForceDuration;
}

bool CharacterMovement::IsCanGroundAgain() const {
    return Now() - jumpStopwatchStart < settings.groundCooldown;
}

bool CharacterMovement::IsControlsDeactivationCooldown() const {
    return Now() - controlsDeactivationStopwatchStart < minControlsDeactivationDuration;
}

engine::Vec2 CharacterMovement::GetLegsPoint() const {
    if (!characterCollider2D) return GetObject().Position2();
    engine::Rect bounds = characterCollider2D->Bounds();
    return {bounds.Center().x, bounds.min.y};
}

// The box straddles the edge chosen by side: -1 for the bottom, 1 for the top. A collider 1 wide
// and 2 high centred at the origin gets a ground box centred at (0, -1), 0.9 by 0.1, covering y
// from -1.05 to -0.95. It overlaps the cat itself, hence the skipping of its own collider and of
// others on its body.
bool CharacterMovement::Probe(float widthFactor, float side) const {
    if (!characterCollider2D) return false;
    engine::Rect bounds = characterCollider2D->Bounds();
    engine::Vec2 center = bounds.Center();
    engine::Vec2 extents = bounds.Size() * 0.5f;
    engine::Vec2 probeCenter{center.x, center.y + side * extents.y};
    engine::Vec2 size{2.f * extents.x * widthFactor, settings.groundCheckDistance};
    auto found = GetEngine().GetPhysics().OverlapBox(probeCenter, size, 0.f, {.hitTriggers = false});
    for (engine::Collider* collider : found) {
        if (collider == characterCollider2D || collider->IsTrigger()) continue;
        if (characterRigidbody2D && collider->AttachedRigidbody() == characterRigidbody2D) continue;
        return true;
    }
    return false;
}

bool CharacterMovement::IsGrounded() const {
    // Narrower than the collider, so a wall flush with its side is not taken for ground.
    return Probe(0.9f, -1.f);
}

bool CharacterMovement::IsCeilingTouched() const {
    return Probe(0.1f, 1.f);
}

}  // namespace Lumiro::Character
