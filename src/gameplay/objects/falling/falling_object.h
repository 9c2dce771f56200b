#pragma once

#include "engine/tween/tween.h"
#include "gameplay/objects/common/death_trigger.h"

namespace engine {
class Collider;
class HingeJoint;
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles {

/// A heavy thing on a rope (a rock, a weight). The first thing it hits is killed when it is the cat
/// (which is thrown away from it); then the object turns harmless and flattens away over `fadeDuration`
/// with a crash and a puff. Only an auxiliary collider of the cat (tagged "Player", no character) is
/// ignored. Its controller hangs it back on its rope at every respawn.
class FallingObject final : public Utilities::DeathTrigger {
public:
    struct Settings {
        float fadeDuration = 0.3f;  ///< Seconds of flattening.
    };
    FallingObject() = default;
    explicit FallingObject(Settings settings) : settings(settings) {}

    [[nodiscard]] engine::HingeJoint* Joint() const { return hingeJoint; }
    [[nodiscard]] engine::SpriteRenderer* Sprite() const { return sprite; }
    [[nodiscard]] engine::Collider* ObjectCollider() const { return collider; }
    [[nodiscard]] engine::Rigidbody* Body() const { return rigidbody; }
    [[nodiscard]] bool IsSpent() const { return spent; }
    /// Stops a flattening under way (a respawn restores the object whole).
    void CancelFlatten();
    /// Whole again: a respawn hung it back.
    void MarkRestored() { spent = false; }

protected:
    void OnCreate() override;
    void HandleCollisionEnter(const engine::Collision& collision) override;

private:
    Settings settings;
    engine::HingeJoint* hingeJoint = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Collider* collider = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    engine::ParticleSystem* fallEffect = nullptr;
    ObjectSound* audioSource = nullptr;
    engine::Tween flatten;
    bool spent = false;
};

}  // namespace Lumiro::Objects::Obstacles
