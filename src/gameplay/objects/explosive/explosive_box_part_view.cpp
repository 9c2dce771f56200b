/*
 * Runs a debris piece through a cycle that can be repeated. Throw switches the object on, starts
 * the Dissolve routine and pushes the body; Dissolve ends by switching the object off, and
 * OnDisable then puts the piece back at the pose saved in OnCreate. The next Throw therefore
 * starts from the same place.
 */
#include "gameplay/objects/explosive/explosive_box_part_view.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace Lumiro::Objects::Obstacles {

void ExplosiveBoxPartView::OnCreate() {
    engine::Object& self = GetObject();
    spriteRenderer = self.GetInChildren<engine::SpriteRenderer>(true);
    rigidbody2d = self.Get<engine::Rigidbody>();
    collider2d = self.Get<engine::Collider>();
    startLocalPosition = self.LocalPosition();
    startLocalRotation = self.LocalRotation();
}

engine::Vec2 ExplosiveBoxPartView::PartCenter() const {
    // The collider's bounds are used only while it is in the simulation; otherwise the object's
    // own position stands in.
    if (collider2d && collider2d->InSimulation()) return collider2d->Bounds().Center();
    return GetObject().Position2();
}

void ExplosiveBoxPartView::SetSpriteAlpha(float value) {
    alpha = value;
    if (spriteRenderer) spriteRenderer->SetAlpha(value);
}

void ExplosiveBoxPartView::Throw(engine::Vec3 explosionCenter, float force, float visibilityDuration,
                                 const char* sprite) {
    // The previous Dissolve left the object inactive, so it has to be switched on before anything
    // else.
    GetObject().SetActive(true);
    // Two fades running together would both write the alpha, and the older one would switch the
    // piece off early.
    disolvingCoroutine.Stop();
    if (sprite && spriteRenderer) spriteRenderer->SetSprite(std::string_view(sprite));
    disolvingCoroutine = StartRoutine(Dissolve(visibilityDuration), "dissolve");
    // Reverses what OnDisable did. It has to come before AddForce, because a kinematic body
    // doesn't respond to forces.
    if (rigidbody2d) rigidbody2d->SetType(engine::BodyType::Dynamic);
    if (collider2d) collider2d->SetEnabled(true);
    const engine::Vec2 away = PartCenter() - engine::Vec2(explosionCenter);
    if (rigidbody2d) {
        const float length = glm::length(away);
        // Only the direction depends on the blast centre, not the strength: an offset of (3, 4)
        // with force 10 gives (6, 8). A piece sitting on the centre has no direction and gets no
        // push, which also avoids dividing by zero.
        rigidbody2d->AddForce(length > 1e-5f ? away / length * force : engine::Vec2(0.f));
    }
}

engine::Task<> ExplosiveBoxPartView::Dissolve(float visibility) {
    SetSpriteAlpha(1.f);
    // The fade is part of the visibility time: 2 seconds with a 0.5 second fade means 1.5 seconds
    // opaque.
    auto opaque = engine::Seconds(visibility - settings.disolvingDuration);
    co_await opaque;
    float elapsed = 0.f;
    while (true) {
        auto frame = engine::EndOfFrame();
        co_await frame;
        elapsed += GetTime().deltaTime;
        // Leaving before the alpha is set keeps it from going below zero. With a 0.5 second fade,
        // 0.25 seconds elapsed gives 0.5.
        if (elapsed > settings.disolvingDuration) break;
        SetSpriteAlpha(1.f - elapsed / settings.disolvingDuration);
    }
    SetSpriteAlpha(0.f);
    // Leads to OnDisable, which resets the pose. The alpha stays at 0 until the next Dissolve sets
    // it to 1.
    GetObject().SetActive(false);
}

void ExplosiveBoxPartView::OnDisable() {
    if (rigidbody2d) rigidbody2d->SetType(engine::BodyType::Kinematic);
    if (collider2d) collider2d->SetEnabled(false);
    GetObject().SetLocalPosition(startLocalPosition);
    GetObject().SetLocalRotation(startLocalRotation);
}

}  // namespace Lumiro::Objects::Obstacles
