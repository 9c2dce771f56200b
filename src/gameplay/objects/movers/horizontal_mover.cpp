/*
 * Shuttles an object between the two ends of the CustomLine beside it, one physics step at a time,
 * with an optional pause at the ends and a turn back when it would come down on the player.
 * Positions along the line are local to this object. While the mover is out of play its progress
 * is kept only in place, and placed records whether the moved object actually stands there.
 * OnStart clears idle only after the line and the object are found, and until then steps do
 * nothing.
 */
#include "gameplay/objects/movers/horizontal_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/movers/rotator.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void HorizontalMover::OnStart() {
    // With no object set, the first child is the one that moves.
    if (!settings.movableObject && GetObject().ChildCount() > 0)
        settings.movableObject = &GetObject().Child(0);
    path = GetObject().Get<Lumiro::Utilites::CustomLine>();
    if (!path) {
        engine::Log::Error("No CustomLine component found! On {}", GetObject().Name());
        return;
    }
    engine::Object* movable = settings.movableObject.Get();
    if (!movable) {
        engine::Log::Error("No movable object on {}", GetObject().Name());
        return;
    }
    startPoint = path->StartPoint();
    endPoint = path->EndPoint();
    const engine::Vec2 from = settings.inverseStartDirection ? endPoint : startPoint;
    movable->SetLocalPosition(engine::Vec3(from, 0.f));
    place = movable->LocalPosition();
    placed = true;
    state = MoverState::Moving;
    // Starting from the end point means heading for the start point first.
    movingToEnd = !settings.inverseStartDirection;
    // The strip's width has to be known before FindReach, which includes the strip in the area it
    // measures.
    UpdateDetectionBoxSize();
    FindReach(*movable);
    idle = false;
}

void HorizontalMover::FindReach(const engine::Object& movable) {
    // The line's two ends in the world, grown by how far the moved object's pictures, collider and
    // detection strip stand out from its origin there.
    const engine::Object& self = GetObject();
    const engine::Vec2 a = self.TransformPoint(startPoint), b = self.TransformPoint(endPoint);
    const engine::Vec2 at = movable.Position2();
    // At least half a unit on each side, even with no pictures. For a line from x 0 to 4 and a
    // picture 1.2 wide centred on the object, with a narrower strip, the reach runs from -0.6 to
    // 4.6.
    engine::Vec2 below(0.5f), above(0.5f);
    for (engine::Renderable* r : movable.GetAllInChildren<engine::Renderable>(true)) {
        const engine::Rect bounds = r->WorldBounds();
        // An empty rectangle has no extent to add, and its position could stretch the reach for
        // nothing.
        if (bounds.Size() == engine::Vec2(0.f)) continue;
        below = glm::max(below, at - bounds.min);
        above = glm::max(above, bounds.max - at);
    }
    // The absolute offset covers the strip on both sides: an offset of -0.5 with a height of 0.2
    // gives 0.6 below and above.
    const engine::Vec2 strip = glm::abs(settings.detectionBoxOffset) + settings.detectionBoxSize * 0.5f;
    below = glm::max(below, strip);
    above = glm::max(above, strip);
    reach = {glm::min(a, b) - below, glm::max(a, b) + above};
}

// Fits only the strip's width; its height stays as set. The box collider comes first, scaled by
// the object's own scale, then the first sprite's world bounds. With neither, the width stays as
// set too.
void HorizontalMover::UpdateDetectionBoxSize() {
    engine::Object* movable = settings.movableObject.Get();
    if (!movable) return;
    if (auto* box = movable->Get<engine::BoxCollider>()) {
        settings.detectionBoxSize.x = box->Size().x * std::abs(movable->LocalScale().x);
    } else if (auto* sprite = movable->GetInChildren<engine::SpriteRenderer>()) {
        engine::Rect bounds = sprite->WorldBounds();
        settings.detectionBoxSize.x = bounds.Size().x;
    }
}

void HorizontalMover::InvertDirection() {
    state = MoverState::Moving;
    movingToEnd = !movingToEnd;
}

void HorizontalMover::ChangeRotationDirection() {
    if (!settings.inverseRotationOnEdges) return;
    if (Utilities::Rotator* rotator = settings.rotator.Get()) rotator->InvertRotationSpeed();
}

// Heads for the end chosen by movingToEnd, so a change of direction must come before the call. The
// local reach is the length of one step, not the member area. At speed 2 and a step of 0.02 it is
// 0.04, so from 0.03 away the target itself is returned and never overshot. The same test keeps a
// zero distance out of the division.
engine::Vec2 HorizontalMover::StepTowards(engine::Vec2 from) const {
    const engine::Vec2 target = movingToEnd ? endPoint : startPoint;
    const engine::Vec2 delta = target - from;
    const float distance = glm::length(delta);
    const float reach = settings.speed * GetTime().deltaTime;
    if (distance <= reach || distance == 0.f) return target;
    return from + delta / distance * reach;
}

void HorizontalMover::OnPhysicsStep() {
    if (idle) return;
    engine::Object* movable = settings.movableObject.Get();
    if (!movable) return;
    const bool inPlay = sight.InPlay(*this, reach);
    // Back in play, the object first catches up with the progress made while it was left unmoved.
    if (inPlay && !placed) {
        movable->SetLocalPosition(place);
        placed = true;
    }
    // The wait also runs down out of play. The step that ends it still returns, so motion resumes
    // on the next one.
    if (state == MoverState::Waiting) {
        waitTimer -= GetTime().deltaTime;
        if (waitTimer <= 0.f) state = MoverState::Moving;
        return;
    }
    // Out of play the object's own position is stale, so the step continues from place.
    const engine::Vec3 current = inPlay ? movable->LocalPosition() : place;
    engine::Vec2 next = StepTowards(engine::Vec2(current));
    // Out of play the cat is far from the strip.
    if (inPlay && next.y < current.y && settings.enablePlayerCollisionCheck && IsPlayerTouching()) {
        // Turning back and stepping again makes the object retreat within this same step. Only a
        // step that goes down gets here, so level or rising motion ignores the player.
        InvertDirection();
        next = StepTowards(engine::Vec2(current));
    }
    place = engine::Vec3(next, current.z);
    if (inPlay)
        movable->SetLocalPosition(place);
    else
        placed = false;
    // Read again, because the turn above may have changed which end is ahead.
    const engine::Vec2 target = movingToEnd ? endPoint : startPoint;
    if (glm::distance(next, target) <= 0.001f) {
        ChangeRotationDirection();
        // The direction flips before any wait, so the object leaves the other way when the wait
        // ends. The rotator is reversed only at the ends, not when the player turns the object
        // back.
        movingToEnd = !movingToEnd;
        if (settings.useDelayBetweenMoves) {
            state = MoverState::Waiting;
            waitTimer = settings.delayBetweenMoves;
        }
    }
    if (inPlay && settings.enablePlayerCollisionCheck) DrawDetectionBox();
}

bool HorizontalMover::IsPlayerTouching() const {
    const engine::Object* movable = settings.movableObject.Get();
    if (!movable) return false;
    // The strip is placed in world axes: the offset does not turn with the object, and the overlap
    // test uses no rotation.
    const engine::Vec2 center = movable->Position2() + settings.detectionBoxOffset;
    auto found = GetEngine().GetPhysics().OverlapBox(center, settings.detectionBoxSize, 0.f,
                                                     {.layers = settings.playerLayer});
    for (engine::Collider* collider : found) {
        // The mover's own colliders lie in the strip too; the first other collider decides.
        if (collider->GetObject().IsChildOf(*movable)) continue;
        // The check needs somewhere to put the character, but only its yes or no is used here.
        Character::CharacterObject* character = nullptr;
        return Lumiro::Utilites::PlayerChecker::IsPlayer(*collider, character);
    }
    return false;
}

// Uses the same centre and size as IsPlayerTouching; change both together, or the drawing no
// longer shows the area tested.
void HorizontalMover::DrawDetectionBox() const {
    const engine::Object* movable = settings.movableObject.Get();
    if (!movable) return;
    const engine::Vec2 center = movable->Position2() + settings.detectionBoxOffset;
    const engine::Vec2 half = settings.detectionBoxSize * 0.5f;
    engine::DebugDraw::Box({center - half, center + half}, engine::Color{1.f, 0.f, 0.f, 1.f});
}

}  // namespace Lumiro::Objects::Obstacles
