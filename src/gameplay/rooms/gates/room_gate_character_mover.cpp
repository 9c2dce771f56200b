/*
 * Carries the player along the gate's line by setting its position once per physics step.
 * OnTriggerStay checks the start conditions and launches AutoMove, which takes over the layers,
 * gravity and controls. OnTriggerExit gives those back and has StopAfterDelay end the push a
 * moment later. autoMoveCoroutine links these steps: while it runs, IsPushing is true and no
 * second push starts.
 */
#include "gameplay/rooms/gates/room_gate_character_mover.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/rooms/gates/gate_threshold.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Gates {

void RoomGateCharacterMover::SetCustomLine(Utilites::CustomLine* line) {
    customLine = line;
}

Utilites::CustomLine* RoomGateCharacterMover::CustomLine() const {
    if (auto* line = customLine.Get()) return line;
    return GetObject().Get<Utilites::CustomLine>();
}

// The search starts at the parent, so a RoomInfo on this object itself is not looked for here.
// With no room the area stays null and OnTriggerStay never starts a push.
void RoomGateCharacterMover::OnCreate() {
    engine::Object* parent = GetObject().Parent();
    Room::RoomInfo* room = parent ? parent->GetInParent<Room::RoomInfo>() : nullptr;
    areaPorvider = room ? room->AreaProvider() : nullptr;
}

void RoomGateCharacterMover::OnTriggerStay(engine::Collider& other) {
    Character::CharacterObject* found = nullptr;
    if (!Utilites::PlayerChecker::IsPlayer(other, found)) return;
    character = found;
    Character::CharacterMovement* movement = found->GetCharacterMovement();
    const Utilites::CustomLine* line = CustomLine();
    QuadrangleArea2DProvider* area = areaPorvider.Get();
    // The IsPushing test also protects initialLayer: a second AutoMove during a push would save
    // the replaced layers as if they were the original ones.
    if (!movement || !line || !area || IsPushing()) return;
    engine::Vec2 position = movement->GetObject().Position2();
    // A cat outside this room's area, such as one coming in from the far side, is not pushed.
    if (!area->GetTransformedArea().IsContainsPoint(position)) return;
    if (!ReachesGateStart(*line, position, settings.characterCenterThreshold)) return;
    autoMoveCoroutine = StartRoutine(AutoMove(), "gate push");
}

engine::Task<> RoomGateCharacterMover::AutoMove() {
    const Utilites::CustomLine* line = CustomLine();
    // Read once, so a line that turns or is replaced during the push does not bend its path.
    engine::Vec2 direction = line ? line->TransformedDirection() : engine::Vec2(0.f);
    Character::CharacterMovement* movement = character->GetCharacterMovement();
    if (engine::Collider* collider = movement->CharacterCollider2D()) {
        // Saved before being overwritten, because OnTriggerExit puts this value back.
        initialLayer = collider->ExcludedLayers();
        collider->SetExcludedLayers(settings.targetIgnoreLayers);
    }
    if (engine::Rigidbody* body = movement->CharacterRigidbody2D()) {
        body->SetGravityScale(0.f);
        body->SetVelocity(engine::Vec2(0.f));
    }
    movement->DeactivateCharacterMovementControl(true, engine::BodyType::Kinematic, false);
    while (true) {
        // Resolved again after each wait, since the cat or the room's area may be gone by then;
        // the push then ends by itself.
        Character::CharacterObject* cat = character.Get();
        if (!cat || !areaPorvider) co_return;
        engine::Object& object = cat->GetCharacterMovement()->GetObject();
        // Scaled by hand because the position is set directly. At a step of 0.02 s, a time scale
        // of 1 and a speed of 2, the cat moves 0.04 units; at a time scale of 0 it stands still.
        float step = engine::Time::PhysicsStep * GetTime().timeScale;
        object.SetPosition(object.Position2() + direction * settings.moveSpeed * step);
        co_await engine::NextPhysicsStep();
    }
}

void RoomGateCharacterMover::OnTriggerExit(engine::Collider& other) {
    Character::CharacterObject* found = nullptr;
    if (!Utilites::PlayerChecker::IsPlayer(other, found) || !IsPushing()) return;
    // Started before the checks below, so the push is still ended when the character can no longer
    // be found.
    StartRoutine(StopAfterDelay(), "gate push end");
    Character::CharacterObject* cat = character.Get();
    Character::CharacterMovement* movement = cat ? cat->GetCharacterMovement() : nullptr;
    if (!movement) return;
    if (engine::Rigidbody* body = movement->CharacterRigidbody2D()) {
        body->SetGravityScale(movement->InitialGravity());
        body->SetVelocity(engine::Vec2(0.f));
    }
    if (engine::Collider* collider = movement->CharacterCollider2D())
        collider->SetExcludedLayers(initialLayer);
    movement->DeactivateCharacterMovementControl(false, engine::BodyType::Kinematic, false);
}

// AutoMove keeps running during the wait, so IsPushing stays true and entering the volume again
// starts nothing new yet. At the default speed of 2 and normal time scale the extra travel is
// about 0.2 units.
engine::Task<> RoomGateCharacterMover::StopAfterDelay() {
    co_await engine::Seconds(0.1f);
    StopAutoMove();
}

// Also called from OnDisable, so it must accept that no push is running.
void RoomGateCharacterMover::StopAutoMove() {
    if (!autoMoveCoroutine.Running()) return;
    autoMoveCoroutine.Stop();
    autoMoveCoroutine = {};
}

}  // namespace Lumiro::Objects::Gates
