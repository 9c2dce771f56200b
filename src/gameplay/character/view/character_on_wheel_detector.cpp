/*
 * Tells the player's animation controller when the cat lands on this wheel and when it leaves.
 * Landing is recognised by the contact side, and the wheel's direction is copied to the controller
 * at that moment. The controller reads both flags on its own physics steps.
 */
#include "gameplay/character/view/character_on_wheel_detector.h"

#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/objects/movers/rotator.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro {

namespace {

// Null for a collision with anything but the player, so both hooks can ignore other bodies with
// one check.
Character::CharacterAnimationController* PlayerAnimation(const engine::Collision& collision) {
    Character::CharacterObject* player = nullptr;
    if (!Utilites::PlayerChecker::IsPlayer(collision, player)) return nullptr;
    return player->CharacterCharacterAnimationController();
}

}  // namespace

CharacterOnWheelDetector::CharacterOnWheelDetector(Objects::Obstacles::Utilities::Rotator* rotator)
    : rotator(rotator) {}

void CharacterOnWheelDetector::OnCreate() {
    if (!rotator) rotator = GetObject().Get<Objects::Obstacles::Utilities::Rotator>();
}

void CharacterOnWheelDetector::OnCollisionEnter(const engine::Collision& collision) {
    // Normals point from the other collider towards this one, so a cat standing on the wheel gives
    // a downward normal, which is what topTouch expects.
    if (!topTouch.IsTouched(collision.contacts)) return;
    auto* animation = PlayerAnimation(collision);
    if (!animation) return;
    animation->OnWheel = true;
    // Read once per landing; a wheel without a rotator counts as not inverted.
    animation->WheelInverseRotation = rotator && rotator->InvertRotation();
}

// No side test here: the cat is leaving the wheel altogether, whichever side it touched.
// WheelInverseRotation can stay as it was, since it is read while OnWheel is set.
void CharacterOnWheelDetector::OnCollisionExit(const engine::Collision& collision) {
    if (auto* animation = PlayerAnimation(collision)) animation->OnWheel = false;
}

}  // namespace Lumiro
