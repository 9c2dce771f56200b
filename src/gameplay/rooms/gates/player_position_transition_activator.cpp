/*
 * Sends the player to the end of the gate's line when it stands in the trigger volume and the
 * start condition holds. OnTriggerStay sets isTransitionStarted and OnTriggerExit clears it, so
 * repeated stay callbacks start one transition per visit.
 */
#include "gameplay/rooms/gates/player_position_transition_activator.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/transitable_object.h"
#include "gameplay/rooms/gates/gate_threshold.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Gates {

void PlayerPositionTransitionActivator::SetCustomLine(Utilites::CustomLine* line) {
    customLine = line;
}

Utilites::CustomLine* PlayerPositionTransitionActivator::CustomLine() const {
    if (auto* line = customLine.Get()) return line;
    return GetObject().Get<Utilites::CustomLine>();
}

void PlayerPositionTransitionActivator::OnTriggerStay(engine::Collider& other) {
    if (isTransitionStarted) return;
    Character::CharacterObject* character = nullptr;
    if (!Utilites::PlayerChecker::IsPlayer(other, character)) return;
    Character::TransitableObject* transitable = character->GetTransitableObject();
    const Utilites::CustomLine* line = CustomLine();
    if (!transitable || !line) return;
    // Direct contact skips the distance test. Otherwise the transitable object's position is
    // tested, not that of the collider that touched the volume.
    if (!settings.directTransitionOnColliderContact &&
        !ReachesGateStart(*line, transitable->GetObject().Position2(), settings.characterCenterThreshold))
        return;
    if (audioSource) audioSource->Play();
    // Raised before the move begins and before the flag is set, so a listener run from here still
    // reads IsTransitionStarted as false.
    transitionStarted.Raise();
    transitable->StartTransitionTo(line->TransformedEndPoint());
    isTransitionStarted = true;
}

void PlayerPositionTransitionActivator::OnTriggerExit(engine::Collider& other) {
    Character::CharacterObject* character = nullptr;
    if (Utilites::PlayerChecker::IsPlayer(other, character)) isTransitionStarted = false;
}

}  // namespace Lumiro::Objects::Gates
