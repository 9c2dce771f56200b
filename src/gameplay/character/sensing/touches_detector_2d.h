#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace Lumiro::Character {

/// Which colliders the character touches, and on which side: left, right, top (the head) or bottom
/// (the feet). A contact counts for a side when its normal (from the other collider towards the
/// character) has a dot product of at least 0.65 with the side's ideal normal (about 49.5 degrees
/// either way): a 40-degree slope is ground, a 50-degree one is not. Fed by the collision hooks of the
/// character's own object, so it must sit next to the character's rigidbody or collider.
class TouchesDetector2D final : public engine::Component {
public:
    /// Seconds that IsGrounded stays true after the last bottom contact ends.
    static constexpr double additionalGroundDuration = 0.1;

    [[nodiscard]] bool IsTouchSomething() const { return !allColliders.empty(); }
    [[nodiscard]] bool IsTouchLeft() const { return !leftColliders.empty(); }
    [[nodiscard]] bool IsTouchRight() const { return !rightColliders.empty(); }
    [[nodiscard]] bool IsTouchTop() const { return !topColliders.empty(); }
    [[nodiscard]] bool IsTouchBottom() const { return CheckIsGrounded(false); }
    /// Touching below, or was within the last 0.1 s of real time (also for the first 0.1 s of its life).
    [[nodiscard]] bool IsGrounded() const { return CheckIsGrounded(true); }
    [[nodiscard]] bool CheckIsGrounded(bool withAdditionalGroundDuration) const;

    [[nodiscard]] engine::Collider* GetColliderLeft() const { return First(leftColliders); }
    [[nodiscard]] engine::Collider* GetColliderRight() const { return First(rightColliders); }
    [[nodiscard]] engine::Collider* GetColliderTop() const { return First(topColliders); }
    [[nodiscard]] engine::Collider* GetColliderBottom() const { return First(bottomColliders); }

    engine::Signal<> TouchedLeft;
    engine::Signal<> TouchedRight;
    engine::Signal<> TouchedTop;
    engine::Signal<> TouchedBottom;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    void OnCreate() override;

private:
    /// In the order the colliders were first met, so that the first of a side is the earliest.
    using ColliderSet = std::vector<engine::Collider*>;
    static engine::Collider* First(const ColliderSet& set) { return set.empty() ? nullptr : set.front(); }
    static void Insert(ColliderSet& set, engine::Collider* collider);
    static bool Erase(ColliderSet& set, engine::Collider* collider);
    bool TryRegisterCollider(const engine::Collision& collision, const Utilites::Physics2DTouch& test,
                             ColliderSet& set);
    [[nodiscard]] double Now() const;

    Utilites::Physics2DTouch leftTouch{{1.f, 0.f}, 0.35f, 0.f};
    Utilites::Physics2DTouch rightTouch{{-1.f, 0.f}, 0.35f, 0.f};
    Utilites::Physics2DTouch topTouch{{0.f, -1.f}, 0.35f, 0.f};
    Utilites::Physics2DTouch bottomTouch{{0.f, 1.f}, 0.35f, 0.f};
    ColliderSet allColliders, leftColliders, rightColliders, topColliders, bottomColliders;
    double groundLostAt = 0.0;  ///< Real seconds when the bottom set last became empty.
};

}  // namespace Lumiro::Character
