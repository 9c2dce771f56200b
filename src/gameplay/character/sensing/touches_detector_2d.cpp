/*
 * Sorts each collider the character meets into per-side sets and answers touch and ground
 * questions from those sets. A collision's contacts are tested against all four sides on enter, so
 * one collider can be in several sets at once; its exit removes it from every set. The time at
 * which the bottom set empties feeds the short grace period of the grounded check.
 */
#include "gameplay/character/sensing/touches_detector_2d.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Lumiro::Character {

double TouchesDetector2D::Now() const {
    return GetTime().Realtime();
}

void TouchesDetector2D::OnCreate() {
    groundLostAt = Now();
}

// With ground lost at 5.00 s, the extended check still holds at 5.08 s and fails at 5.12 s.
bool TouchesDetector2D::CheckIsGrounded(bool withAdditionalGroundDuration) const {
    if (!bottomColliders.empty()) return true;
    return withAdditionalGroundDuration && Now() - groundLostAt <= additionalGroundDuration;
}

// Keeps a collider once per set, so a single Erase on exit is enough to forget it.
void TouchesDetector2D::Insert(ColliderSet& set, engine::Collider* collider) {
    if (std::find(set.begin(), set.end(), collider) == set.end()) set.push_back(collider);
}

bool TouchesDetector2D::Erase(ColliderSet& set, engine::Collider* collider) {
    return std::erase(set, collider) > 0;
}

bool TouchesDetector2D::TryRegisterCollider(const engine::Collision& collision,
                                            const Utilites::Physics2DTouch& test, ColliderSet& set) {
    if (!test.IsTouched(collision.contacts)) return false;
    Insert(set, collision.collider);
    return true;
}

void TouchesDetector2D::OnCollisionEnter(const engine::Collision& collision) {
    Insert(allColliders, collision.collider);
    if (TryRegisterCollider(collision, leftTouch, leftColliders)) TouchedLeft.Raise();
    if (TryRegisterCollider(collision, rightTouch, rightColliders)) TouchedRight.Raise();
    if (TryRegisterCollider(collision, topTouch, topColliders)) TouchedTop.Raise();
    if (TryRegisterCollider(collision, bottomTouch, bottomColliders)) TouchedBottom.Raise();
}

void TouchesDetector2D::OnCollisionExit(const engine::Collision& collision) {
    engine::Collider* other = collision.collider;
    Erase(allColliders, other);
    Erase(leftColliders, other);
    Erase(rightColliders, other);
    Erase(topColliders, other);
    // The Erase result matters: without it, leaving a wall in mid-air would find the bottom set
    // empty and restart the grace period.
    if (Erase(bottomColliders, other) && bottomColliders.empty()) groundLostAt = Now();
}

}  // namespace Lumiro::Character
