/*
 * Handles one damaging hit per life: the first accepted collision sets `spent`, and later ones are
 * ignored until MarkRestored clears it. That hit tries the kill, disables the collider and starts
 * the flattening tween, which CancelFlatten can stop.
 */
#include "gameplay/objects/falling/falling_object.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/common/object_sound.h"

namespace Lumiro::Objects::Obstacles {

void FallingObject::OnCreate() {
    engine::Object& self = GetObject();
    hingeJoint = self.Get<engine::HingeJoint>();
    sprite = self.GetInChildren<engine::SpriteRenderer>(true);
    collider = self.Get<engine::Collider>();
    rigidbody = self.Get<engine::Rigidbody>();
    fallEffect = self.GetInChildren<engine::ParticleSystem>(true);
    audioSource = self.Get<ObjectSound>();
}

void FallingObject::HandleCollisionEnter(const engine::Collision& collision) {
    engine::Object& other = collision.GetObject();
    // Comes before `spent` is set, so touching an auxiliary collider doesn't use up the single
    // hit.
    if (other.CompareTag("Player") && !other.Get<Character::CharacterObject>()) return;
    if (spent) return;
    // Hitting the ground spends the object just as hitting the cat does.
    spent = true;
    TryInvokeDeath(other);
    if (collider) collider->SetEnabled(false);
    if (rigidbody) rigidbody->Sleep();
    if (audioSource) audioSource->Play();
    if (fallEffect) fallEffect->Play();
    // Only the y scale shrinks, so whoever restores the object must also reset its scale.
    flatten = engine::ScaleYTo(GetObject(), 0.f, settings.fadeDuration)
                  .SetEase(engine::Ease::InOutQuad)
                  .SetOwner(*this);
}

void FallingObject::CancelFlatten() {
    flatten.Kill();
}

}  // namespace Lumiro::Objects::Obstacles
