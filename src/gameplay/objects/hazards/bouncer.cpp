/*
 * Turns a player's landing into an upward impulse, then squashes the art for show. The collision
 * handler filters by player and by contact direction before it reaches the body through the
 * character's movement, and the sound stands outside that filter.
 */
#include "gameplay/objects/hazards/bouncer.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Traps {

void Bouncer::OnCreate() {
    audioSource = GetObject().Get<ObjectSound>();
}

void Bouncer::ApplyBounce(engine::Rigidbody& body) const {
    // The fall must be cancelled before the impulse, which adds to the current velocity. With mass
    // 1 and bounceForce 10, a cat falling at 8 would otherwise leave at 2 and not at 10.
    body.SetVelocity({body.Velocity().x, 0.f});
    body.AddImpulse({0.f, settings.bounceForce});
}

void Bouncer::OnCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* character = nullptr;
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character) &&
        settings.bounceTouch.IsTouched(collision.contacts)) {
        if (auto* movement = character->GetCharacterMovement())
            if (auto* body = movement->CharacterRigidbody2D()) {
                ApplyBounce(*body);
                ++bounceCount;
                // The pad squashes under the landing and springs back.
                if (engine::Object* art = GetObject().Find("Art"))
                    engine::ScaleYTo(*art, 0.6f, 0.06f).SetLoops(2, engine::LoopType::Yoyo).SetOwner(*this);
            }
    }
    if (audioSource) audioSource->Play();
}

}  // namespace Lumiro::Objects::Traps
