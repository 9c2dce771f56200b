/*
 * Runs the box through three states held in two flags: whole (both false), lit (`isExploded` only)
 * and blown up (`gone` as well). A collision with the living cat or another box's DestroyAction
 * leads to ExplodeAfterDelay, whose delayed call runs Explode. Restore, connected to the
 * checkpoint signal while the component is enabled, returns the box to whole from either other
 * state. The components found in OnCreate are optional, so their uses are guarded.
 */
#include "gameplay/objects/explosive/explosive_box.h"

#include "engine/animator/animator.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/objects/explosive/explosive_box_view.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void ExplosiveBox::Inject(engine::Resolver& resolver) {
    checkpointLoader = resolver.TryGet<Room::ICheckpointEvents>();
}

void ExplosiveBox::OnCreate() {
    engine::Object& self = GetObject();
    colliderComponent = self.Get<engine::Collider>();
    rb = self.Get<engine::Rigidbody>();
    animator = self.Get<engine::Animator>();
    view = self.Get<ExplosiveBoxView>();
    activateSound = self.Get<ObjectSound>();
    // The child named "Art" is preferred; the search through the children is only a fallback when
    // it is absent or has no renderer.
    if (engine::Object* art = self.Find("Art")) sprite = art->Get<engine::SpriteRenderer>();
    if (!sprite) sprite = self.GetInChildren<engine::SpriteRenderer>(true);
    initialPosition = self.LocalPosition();
}

void ExplosiveBox::OnEnable() {
    if (checkpointLoader) loaded = checkpointLoader->CheckpointLoaded().Connect(*this, [this] { Restore(); });
}

void ExplosiveBox::OnDisable() {
    loaded = {};
}

void ExplosiveBox::HandleCollisionEnter(const engine::Collision& collision) {
    if (isExploded) return;
    Character::CharacterObject* character = nullptr;
    if (!Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character)) return;
    // A dead cat's body touching the box must not light it. A character without a state machine
    // counts as alive here.
    if (auto* fsm = character->CharacterFSM(); fsm && fsm->IsDead()) return;
    ExplodeAfterDelay();
}

void ExplosiveBox::ExplodeAfterDelay() {
    // Keeps a second bump or a neighbour's blast from restarting the fuse. It also stops the box
    // from relighting itself when its own collider turns up in its blast query.
    if (isExploded) return;
    if (activateSound) activateSound->Play();
    // Set when the fuse is lit, not at the blast; `gone` marks the blast itself.
    isExploded = true;
    if (animator) animator->SetBool("isActive", true);
    if (view) view->SetActiveSprite();
    // The handle is kept so that Restore can kill a fuse still burning.
    fuse = GetEngine().GetTweens().DelayedCall(
        settings.explosionDelay, [this] { Explode(); }, *this);
}

void ExplosiveBox::Explode() {
    if (activateSound) activateSound->Stop();
    ObjectSound::PlayOnce(*this, "explosion", 1.f);
    const engine::Vec2 at = GetObject().Position2();
    auto found = GetEngine().GetPhysics().OverlapCircle(at, settings.explosionRadius,
                                                        {.layers = settings.layersForExplode});
    // With 20 colliders found, only the first 15 in query order are handled; the rest feel
    // nothing.
    const size_t seen = std::min<size_t>(found.size(), MaxHits);
    // Gathered first: a chained box's fuse must not see this one's colliders change under it.
    std::vector<engine::Handle<engine::Object>> hit;
    // One entry per collider, so an object with two colliders is listed twice. A box hit twice
    // still lights once, thanks to the guard in ExplodeAfterDelay.
    for (size_t i = 0; i < seen; ++i) hit.emplace_back(&found[i]->GetObject());
    for (auto& handle : hit) {
        // An earlier hit in this loop may have removed the object, in which case the handle gives
        // null.
        engine::Object* o = handle.Get();
        if (!o) continue;
        if (o->CompareTag("Player")) TryInvokeDeath(*o);
        // Each component that implements IDestroyable is told, not just the first one on the
        // object.
        for (engine::Component* c : o->GetAll<engine::Component>())
            if (auto* destroyable = dynamic_cast<IDestroyable*>(c)) destroyable->DestroyAction();
    }
    // The box object stays alive for a later Restore, so its body is frozen in place and its
    // collider and picture are switched off instead.
    if (rb) rb->SetType(engine::BodyType::Kinematic);
    if (rb) rb->SetVelocity(engine::Vec2(0.f));
    if (colliderComponent) colliderComponent->SetEnabled(false);
    if (sprite) sprite->SetEnabled(false);
    if (animator) {
        animator->SetTrigger("Explode");
        animator->SetBool("isActive", false);
    }
    if (view) view->StartExplosionEffect();
    gone = true;
}

void ExplosiveBox::Restore() {
    if (activateSound) activateSound->Stop();
    // Without this, a box lit just before the checkpoint load would still blow up after it.
    fuse.Kill();
    if (rb) {
        rb->SetVelocity(engine::Vec2(0.f));
        rb->SetAngularVelocity(0.f);
    }
    GetObject().SetLocalPosition(initialPosition);
    // The body takes its world position from the object, so this must follow the local position
    // reset.
    if (rb) rb->SetPosition(GetObject().Position2());
    if (animator) {
        animator->SetBool("isActive", false);
        // Clears a blast trigger not yet consumed, which could otherwise pull the animator out of
        // "Idle".
        animator->ResetTrigger("Explode");
        animator->Play("Idle");
    }
    isExploded = false;
    gone = false;
    if (colliderComponent) colliderComponent->SetEnabled(true);
    if (sprite) sprite->SetEnabled(true);
    if (view) view->SetInactiveSprite();
    // Undoes the kinematic state left by Explode, once the box is back in place and solid.
    if (rb) rb->SetType(engine::BodyType::Dynamic);
}

void ExplosiveBox::OnUpdate() {
    // The blast radius is drawn only while the fuse burns.
    if (isExploded && !gone)
        engine::DebugDraw::Circle(GetObject().Position2(), settings.explosionRadius,
                                  engine::Color{1.f, 0.f, 0.f, 1.f});
}

}  // namespace Lumiro::Objects::Obstacles
