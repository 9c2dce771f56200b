/*
 * Runs a repeating press as one coroutine that shares isDropping and isReturning with the physics
 * callbacks. The physics step starts a cycle when none is running and steers sideways between
 * presses. The cycle raises isDropping and drives the body frame by frame until a collision or
 * trigger callback calls Land, which swaps the two flags; ReturnToStart clears isReturning and so
 * lets the cycle end. isFingerWorking, refreshed from the room tracker, gates following and new
 * cycles, but does not stop a cycle under way.
 */
#include "gameplay/objects/finger/finger.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/rooms/characters_room_tracker.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void Finger::Inject(engine::Resolver& resolver) {
    characterProvider = resolver.TryGet<Character::CharacterProvider>();
    charactersRoomTracker = resolver.TryGet<Character::CharactersRoomTracker>();
}

void Finger::OnCreate() {
    rb = GetObject().Get<engine::Rigidbody>();
    // There is no break, so of several solid colliders the last one is kept.
    for (engine::Collider* c : GetObject().GetAll<engine::Collider>())
        if (!c->IsTrigger()) colliderComponent = c;
    audioSource = GetObject().Get<ObjectSound>();
    startY = GetObject().Position().y;
}

void Finger::OnEnable() {
    if (!charactersRoomTracker) {
        engine::Log::Info("Room Controller is null on Finger obstacle");
        return;
    }
    roomChanged = charactersRoomTracker->OnCharacterChangeRoom().Connect(
        *this, [this](Room::RoomInfo* room) { ChangePlayerStatus(room); });
}

void Finger::OnDisable() {
    roomChanged = {};
}

void Finger::OnStart() {
    // The room may have been entered before the finger was listening.
    if (charactersRoomTracker && charactersRoomTracker->CurrentPlayerRoom())
        ChangePlayerStatus(charactersRoomTracker->CurrentPlayerRoom());
}

// The argument is ignored and the tracker is asked afresh, so the room signal and OnStart get the
// same answer.
void Finger::ChangePlayerStatus(Room::RoomInfo*) {
    isFingerWorking = charactersRoomTracker && charactersRoomTracker->CharacterInStartRoom();
}

void Finger::OnPhysicsStep() {
    if (!isFingerWorking) return;
    if (!isDropping && !isReturning) FollowPlayer();
    if (!fingerCycleCoroutine.Running()) fingerCycleCoroutine = StartRoutine(StartFingerCycle(), "finger");
}

void Finger::FollowPlayer() {
    Character::CharacterObject* cat = characterProvider ? characterProvider->Character() : nullptr;
    if (!cat || !rb) return;
    // The clamp keeps a long frame from overshooting the cat. At followSpeed 5 a deltaTime of 0.02
    // gives 0.1, which closes 0.3 of a gap of 3; a deltaTime of 0.5 would give 2.5 and is cut to
    // 1.
    const float t = std::clamp(GetTime().deltaTime * settings.followSpeed, 0.f, 1.f);
    const engine::Vec2 at = rb->Position();
    rb->MovePosition({at.x + (cat->GetObject().Position().x - at.x) * t, at.y});
}

engine::Task<> Finger::StartFingerCycle() {
    // Capping the warning at the delay keeps the first wait from going negative. With 5 and 0.6
    // the cycle waits 4.4 seconds and trembles for 0.6, and following goes on through both because
    // neither flag is set yet.
    const float warning = std::min(settings.warningDuration, settings.dropDelay);
    auto follow = engine::Seconds(settings.dropDelay - warning);
    co_await follow;
    // The warning: the finger trembles before it presses.
    trembling = true;
    // An even number of yoyo loops leaves the art where it began: 0.6 / 0.04 is about 15, and the
    // integer halving and doubling makes it 14.
    if (engine::Object* art = GetObject().Find("Art"))
        engine::LocalMoveXTo(*art, 0.08f, 0.04f)
            .SetLoops(std::max(2, static_cast<int>(warning / 0.04f) / 2 * 2), engine::LoopType::Yoyo)
            .SetOwner(*this);
    auto tremble = engine::Seconds(warning);
    co_await tremble;
    trembling = false;
    isDropping = true;
    if (audioSource) audioSource->Play();
    while (isDropping) {
        DropDown();
        auto frame = engine::NextFrame();
        co_await frame;
    }
    auto settle = engine::NextFrame();
    co_await settle;
    while (isReturning) {
        ReturnToStart();
        auto frame = engine::NextFrame();
        co_await frame;
    }
    auto last = engine::NextFrame();
    co_await last;
}

void Finger::DropDown() {
    if (rb) rb->SetVelocity({0.f, -settings.dropSpeed});
}

void Finger::ReturnToStart() {
    if (!rb) return;
    const engine::Vec2 at = rb->Position();
    if (at.y < startY) {
        rb->SetVelocity({0.f, settings.returnSpeed});
        return;
    }
    // The last frame of the rise can carry the body past startY, so it is put exactly there before
    // it stops.
    rb->SetPosition({at.x, startY});
    rb->SetVelocity(engine::Vec2(0.f));
    isReturning = false;
}

void Finger::Land() {
    isDropping = false;
    isReturning = true;
    if (rb) rb->SetVelocity(engine::Vec2(0.f));
}

void Finger::HandleCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* character = nullptr;
    engine::Object& other = collision.GetObject();
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character) || other.CompareTag("Floor")) {
        TryInvokeDeath(other);
        Land();
        return;
    }
    if (collision.collider && colliderComponent)
        GetEngine().GetPhysics().IgnoreCollision(*collision.collider, *colliderComponent);
}

void Finger::HandleTriggerEnter(engine::Collider& other) {
    Character::CharacterObject* character = nullptr;
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(other, character)) {
        // A trigger touch with the cat does not call Land, so a drop goes on until a solid contact
        // or the floor ends it.
        TryInvokeDeath(other.GetObject());
        return;
    }
    if (other.GetObject().CompareTag("Floor") && isDropping) Land();
}

}  // namespace Lumiro::Objects::Obstacles
