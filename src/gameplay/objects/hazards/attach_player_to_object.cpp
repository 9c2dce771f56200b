/*
 * Carries an attached player by replaying the carrier's change of pose between two physics steps.
 * Collision callbacks decide who is attached, while a routine started once in OnStart calls Carry
 * after each step. Both sides meet in playerTransform, which Detach empties on exit, death or
 * disabling.
 */
#include "gameplay/objects/hazards/attach_player_to_object.h"

#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles::Utilities {

void AttachPlayerToObject::OnStart() {
    StartRoutine(CarryEveryStep(), "carry");
}

void AttachPlayerToObject::OnDisable() {
    Detach();
    // Forgetting the pose makes the first Carry after switching on again only record one;
    // otherwise all the motion made meanwhile would count as a single step.
    hasLastPose = false;
}

void AttachPlayerToObject::OnCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* character = nullptr;
    if (!Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character)) return;
    if (!settings.topTouch.IsTouched(collision.contacts)) return;
    Attach(character->GetObject());
}

void AttachPlayerToObject::OnCollisionExit(const engine::Collision& collision) {
    if (!playerTransform) return;
    if (collision.GetObject().CompareTag("Player")) Detach();
}

void AttachPlayerToObject::Attach(engine::Object& player) {
    // A repeated landing of the same player keeps the existing death subscription.
    if (playerTransform.Get() == &player) return;
    Detach();
    playerTransform = &player;
    // A cat that dies here is let go at once: its death throw and its respawn are its own.
    if (auto* death = player.Get<Entities::Death>())
        playerDied = death->Died.Connect(*this, [this](engine::Object&) { Detach(); });
}

void AttachPlayerToObject::Detach() {
    playerTransform.Reset();
    playerDied = {};
}

engine::Task<> AttachPlayerToObject::CarryEveryStep() {
    while (true) {
        // Resumed after every component's physics step, so the movers have moved this step already.
        auto step = engine::NextPhysicsStep();
        co_await step;
        if (IsActiveAndEnabled()) Carry();
    }
}

void AttachPlayerToObject::Carry() {
    const engine::Mat3 pose = GetObject().LocalToWorld();
    if (engine::Object* player = playerTransform.Get(); player && hasLastPose) {
        const engine::Vec2 at = player->Position2();
        // The cat's position is expressed in the carrier's previous frame, then mapped through the
        // new one. If an unturned carrier goes from x 0 to 0.5, a cat at x 2 has local x 2 and
        // ends at 2.5.
        const engine::Vec3 local = glm::inverse(lastCarrierPose) * engine::Vec3(at, 1.f);
        const engine::Vec3 carried = pose * local;
        const engine::Vec2 moved{carried.x, carried.y};
        if (glm::distance(moved, at) > 1e-6f) player->SetPosition(moved);
    }
    // The pose is stored even with nobody attached, so a new rider is moved by one step's motion
    // and not by older travel.
    lastCarrierPose = pose;
    hasLastPose = true;
}

}  // namespace Lumiro::Objects::Obstacles::Utilities
