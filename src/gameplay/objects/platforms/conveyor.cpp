/*
 * Pushes the cat along the belt while it stands on top, and scrolls the belt's chevrons whether or
 * not anyone is there. The collision callbacks record the cat's body and the touch, and the
 * physics step turns them into force.
 */
#include "gameplay/objects/platforms/conveyor.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void Conveyor::OnStart() {
    if (auto* line = GetObject().Get<Lumiro::Utilites::CustomLine>())
        direction = line->TransformedDirection();
    if (engine::Object* strip = settings.scrolledSpriteObject.Get())
        for (size_t i = 0; i < strip->ChildCount(); ++i)
            chevronRest.push_back(strip->Child(i).LocalPosition().x);
}

void Conveyor::OnCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* cat = nullptr;
    if (!Lumiro::Utilites::PlayerChecker::IsPlayer(collision, cat)) return;
    if (!settings.topTouchDetector.IsTouched(collision.contacts)) return;
    isTouched = true;
    character = cat;
    Character::CharacterMovement* movement = cat->GetCharacterMovement();
    characterRigidbody = movement ? movement->CharacterRigidbody2D() : nullptr;
}

// Only the remembered cat's own collider can end the touch; other objects leaving the belt are
// ignored.
void Conveyor::OnCollisionExit(const engine::Collision& collision) {
    Character::CharacterObject* cat = character.Get();
    if (!cat) return;
    engine::Collider* catCollider = cat->GetObject().Get<engine::Collider>();
    if (!catCollider || collision.collider != catCollider) return;
    // The cat may still touch another part of the belt.
    for (engine::Collider* own : GetObject().GetAll<engine::Collider>())
        if (own->InSimulation() && own->IsTouching(*catCollider)) return;
    characterRigidbody.Reset();
    isTouched = false;
}

void Conveyor::OnPhysicsStep() {
    if (isTouched && characterRigidbody) ApplyConveyorForce();
    MoveConveyorMaterial();
}

void Conveyor::ApplyConveyorForce() {
    engine::Rigidbody* body = characterRigidbody.Get();
    if (!body) return;
    const engine::Vec2 velocity = body->Velocity();
    // Speed is measured along the belt. With a limit of 4 on a belt pointing right, a cat at 3.5
    // is pushed, while one at 4.2 is set to 4; its vertical speed is kept, so falls go on
    // undisturbed.
    if (glm::dot(velocity, direction) < settings.maxConveyorSpeed)
        body->AddForce(direction * settings.conveyorForce);
    else
        body->SetVelocity({direction.x * settings.maxConveyorSpeed, velocity.y});
}

void Conveyor::MoveConveyorMaterial() {
    // One whole unit of offset equals one chevron spacing, so with alike, evenly spaced chevrons
    // the wrap does not show.
    textureOffset = std::fmod(textureOffset - settings.conveyorForce / 1000.f * GetTime().deltaTime, 1.f);
    PlaceChevrons();
}

void Conveyor::PlaceChevrons() {
    engine::Object* strip = settings.scrolledSpriteObject.Get();
    if (!strip || chevronRest.empty()) return;
    const float span = settings.chevronSpacing * static_cast<float>(chevronRest.size());
    const float min = chevronRest.front();
    // The chevrons run the belt's way: a falling offset moves them towards the line's end.
    const float shift = -textureOffset * settings.chevronSpacing;
    for (size_t i = 0; i < chevronRest.size() && i < strip->ChildCount(); ++i) {
        // Places are worked out from the rest positions, not the current ones, so errors do not
        // build up. With four chevrons at 0 to 3, spacing 1 and a shift of -0.5, the first gets
        // -0.5, and adding the span of 4 brings it in at 3.5.
        float x = std::fmod(chevronRest[i] - min + shift, span);
        if (x < 0.f) x += span;
        engine::Object& chevron = strip->Child(i);
        chevron.SetLocalPosition(engine::Vec3(min + x, chevron.LocalPosition().y, chevron.LocalPosition().z));
    }
}

void Conveyor::OnDestroy() {
    textureOffset = 0.f;
}

}  // namespace Lumiro::Objects::Obstacles
