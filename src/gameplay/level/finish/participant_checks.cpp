#include "gameplay/level/finish/participant_checks.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"

namespace Lumiro {

namespace {
engine::Object& BodyObjectOf(const engine::Collider& collider) {
    if (engine::Rigidbody* body = collider.AttachedRigidbody()) return body->GetObject();
    return collider.GetObject();
}
}  // namespace

Character::CharacterObject* FindPlayerOf(const engine::Collider& collider) {
    for (engine::Object* o = &BodyObjectOf(collider); o; o = o->Parent()) {
        if (!o->CompareTag("Player")) continue;
        if (auto* character = o->Get<Character::CharacterObject>()) return character;
    }
    return nullptr;
}

IRaceRival* FindRivalOf(const engine::Collider& collider) {
    for (engine::Object* o = &BodyObjectOf(collider); o; o = o->Parent()) {
        if (!o->CompareTag("Bot")) continue;
        if (auto* rival = o->GetInParent<IRaceRival>()) return rival;
    }
    return nullptr;
}

}  // namespace Lumiro
