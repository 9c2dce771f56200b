#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace Lumiro::Objects::Obstacles {

/// A debris piece of a box: thrown away from a blast, it stays opaque for its visibility time less
/// `disolvingDuration`, fades out over `disolvingDuration` and switches itself off; switched off, it
/// goes back to its place, still and without a collider.
class ExplosiveBoxPartView final : public engine::Component {
public:
    struct Settings {
        float disolvingDuration = 0.5f;  ///< Seconds.
    };
    ExplosiveBoxPartView() = default;
    explicit ExplosiveBoxPartView(Settings settings) : settings(settings) {}

    void Throw(engine::Vec3 explosionCenter, float force, float visibilityDuration,
               const char* sprite = nullptr);
    void SetSpriteAlpha(float alpha);
    [[nodiscard]] float Alpha() const { return alpha; }
    [[nodiscard]] engine::Vec2 PartCenter() const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Task<> Dissolve(float visibility);
    Settings settings;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Rigidbody* rigidbody2d = nullptr;
    engine::Collider* collider2d = nullptr;
    engine::Vec3 startLocalPosition{0.f};
    float startLocalRotation = 0.f;
    engine::RoutineHandle disolvingCoroutine;
    float alpha = 1.f;
};

}  // namespace Lumiro::Objects::Obstacles
