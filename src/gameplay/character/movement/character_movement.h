#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Lumiro::Entities {
class Jump;
}

namespace Lumiro::Character {

class ICharacterInputProvider;
class IStartPointProvider;
class TouchesDetector2D;

/// The physics controller of the cat. Every physics step it decides the body's velocity: the
/// horizontal speed straight from the input, the vertical one from gravity, a fall-speed cap and a
/// curve-shaped jump whose height follows how long jump is held. A press shortly before landing still
/// jumps (the jump buffer), and so does one shortly after running off a ledge (coyote time).
///
/// Two controls-off flags let others take the cat over: one set and cleared by hand (the level's start
/// and end, the state machine, gates), one set by a springboard that clears itself on the first contact
/// after a minimum time.
///
/// It needs a Rigidbody, a Collider and a TouchesDetector2D on its object (found there at creation); the
/// input provider comes by injection. The jump input is sampled every frame, all the rest in the step.
class CharacterMovement final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float maxFallingSpeedLimit = 10.f;  ///< Units per second; 0 is no cap.
        float groundCheckDistance = 0.1f;   ///< Units: height of the ground and ceiling probes.
        float speed = 7.f;                  ///< Units per second at full input.
        /// Jump speed factor over the force phase's normalised time 0..1 (read a little past 1).
        engine::Curve jumpForceApplyingCurve = engine::Curve::Constant(0.f, 1.f, 1.f);
        float jumpForce = 7.f;                      ///< Units per second: the jump speed at curve value 1.
        float applyJumpForceDuration = 0.35f;       ///< Seconds: the longest a held jump imposes its speed.
        float mandatoryJumpForceDuration = 0.125f;  ///< Seconds: what a released jump is advanced to.
        float groundCooldown = 0.3f;                ///< Seconds, for IsCanGroundAgain only.
        float minControlsDeactivationDurationDefault = 1.f;  ///< Seconds of a springboard's controls-off.
        float jumpBufferTime = 0.2f;                         ///< Seconds a press in the air waits for ground.
        float groundResetDelay = 0.1f;  ///< Seconds of coyote time after walking off a ledge.
        /// Friction of the cat's collider while it stands still on the ground with its controls on, and 0
        /// otherwise, so that it neither creeps down a slope nor clings to a wall. 0 leaves the
        /// collider's friction alone.
        float standingFriction = 0.f;
    };
    /// Sounds of the running and the jump; not owned, either may be missing.
    struct Sounds {
        engine::AudioSource* run = nullptr;
        engine::AudioSource* jump = nullptr;
    };

    CharacterMovement() = default;
    explicit CharacterMovement(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    /// For a cat built without a container (tools, tests).
    void SetInputProvider(ICharacterInputProvider* provider) { characterInputProvider = provider; }
    void SetStartPointProvider(IStartPointProvider* provider) { startPointProvider = provider; }
    void SetSounds(Sounds value) { sounds = value; }

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] Settings& MutableSettings() { return settings; }

    // --- state ----------------------------------------------------------------------------------------
    /// The body and collider of its object (found there also before creation).
    [[nodiscard]] engine::Rigidbody* CharacterRigidbody2D() const;
    [[nodiscard]] engine::Collider* CharacterCollider2D() const;
    [[nodiscard]] bool IsJumpStarted() const { return isJumpStarted; }
    /// The grounded flag, with coyote time.
    [[nodiscard]] bool CharacterOnGround() const { return isGrounded; }
    [[nodiscard]] ICharacterInputProvider* CharacterInputProvider() const { return characterInputProvider; }
    [[nodiscard]] float MaxFallingSpeedLimit() const { return settings.maxFallingSpeedLimit; }
    /// The body's gravity scale at creation, which others restore.
    [[nodiscard]] float InitialGravity() const { return initialGravity; }
    [[nodiscard]] bool IsControlsDeactivated() const { return isControlsDeactivated; }
    [[nodiscard]] bool IsControlsDeactivatedManually() const { return isControlsDeactivatedManually; }
    /// Units gained while the jump speed is imposed for the whole force phase (not counting what
    /// momentum adds after it), and for a tap.
    [[nodiscard]] float MaxJumpHeight() const;
    [[nodiscard]] float MinJumpHeight() const;

    // --- operations -----------------------------------------------------------------------------------
    /// Zero velocity, then the body at `position` (a checkpoint's respawn).
    void SpawnAndResetAtPosition(engine::Vec2 position);
    /// Sets the manual controls-off flag and the body type, and zeroes the velocity when asked.
    void DeactivateCharacterMovementControl(bool isDeactivated, engine::BodyType bodyType,
                                            bool resetVelocity);
    /// Controls off until the first contact after `overrodeDuration` (or the default) seconds.
    void DeactivateControlsUntilFirstTouch(std::optional<float> overrodeDuration = std::nullopt);
    /// The manual flag alone, as the state machine's states write it.
    void SetControlsDeactivatedManually(bool value) { isControlsDeactivatedManually = value; }
    void ResetVelocity();
    /// Restarts the stopwatch of the three jump queries and, during a jump, its force phase: called
    /// every frame (a ladder does it while jump is held), a jumping cat keeps rising.
    void ResetJumpStopwatch();
    void SetFallingSpeedLimit(float newSpeedLimit);
    /// No cap at all (not the default).
    void ResetFallingSpeedLimit() { settings.maxFallingSpeedLimit = 0.f; }
    [[nodiscard]] bool IsMandatoryJump() const;
    [[nodiscard]] bool IsCanApplyJumpForce() const;
    [[nodiscard]] bool IsCanGroundAgain() const;
    /// Bottom centre of the collider's world bounds.
    [[nodiscard]] engine::Vec2 GetLegsPoint() const;
    /// The ground probe: a box 0.9 of the collider's width and groundCheckDistance high, centred on the
    /// bottom edge, meets a solid collider other than the cat's own.
    [[nodiscard]] bool IsGrounded() const;
    /// The ceiling probe: the same on the top edge, 0.1 of the width.
    [[nodiscard]] bool IsCeilingTouched() const;
    [[nodiscard]] bool IsControlsDeactivationCooldown() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    [[nodiscard]] bool Probe(float widthFactor, float side) const;
    [[nodiscard]] double Now() const;
    [[nodiscard]] float Curve(float jumpTime) const;
    void StartJump();
    void EndJump();

    Settings settings;
    Sounds sounds;
    engine::Rigidbody* characterRigidbody2D = nullptr;
    engine::Collider* characterCollider2D = nullptr;
    TouchesDetector2D* touchesDetector2D = nullptr;
    Entities::Jump* jump = nullptr;
    ICharacterInputProvider* characterInputProvider = nullptr;
    IStartPointProvider* startPointProvider = nullptr;

    float groundResetTimer = 0.f;
    float minControlsDeactivationDuration = 1.f;
    double jumpStopwatchStart = 0.0;  ///< Real seconds.
    double controlsDeactivationStopwatchStart = 0.0;
    float initialGravity = 1.f;
    bool isTransformInitialized = false;
    bool isControlsDeactivated = false;
    bool isControlsDeactivatedManually = false;
    bool isTopTouched = false;
    bool previousJumpInput = false;
    bool currentJumpInput = false;
    bool pressSinceLastStep = false;  ///< A press seen by a frame, kept for the next physics step.
    bool isJumpStarted = false;
    float jumpTimer = 0.f;
    bool jumpBufferActive = false;
    float jumpBufferTimer = 0.f;
    bool isGrounded = false;
    bool hasJumped = false;
};

}  // namespace Lumiro::Character
