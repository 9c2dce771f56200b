/*
 * Traces a collider back to the participant it belongs to, so that a hit on a part of a body
 * counts for its owner.
 */
#include "gameplay/level/finish/participant_checks.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro {

Character::CharacterObject* FindPlayerOf(const engine::Collider& collider) {
    Character::CharacterObject* character = nullptr;
    return Utilites::PlayerChecker::IsPlayer(collider, character) ? character : nullptr;
}

Bots::BotInfo* FindRivalOf(const engine::Collider& collider) {
    engine::Object* start = &collider.GetObject();
    // With a body attached the walk begins at the body's object, passing over whatever lies
    // between it and the collider.
    if (engine::Rigidbody* body = collider.AttachedRigidbody()) start = &body->GetObject();
    // A tagged object without a BotInfo does not end the search; its parents are still tried.
    for (engine::Object* o = start; o; o = o->Parent())
        if (o->CompareTag(Bots::BotInfo::Tag))
            if (auto* bot = o->Get<Bots::BotInfo>()) return bot;
    return nullptr;
}

}  // namespace Lumiro
