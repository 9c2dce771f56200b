/*
 * Runs one spike show as a coroutine: an activation, from outside or from a player entering the
 * trigger, sets `running`, plays the sound and starts Execute, which waits through warning, shown
 * and rest. The animator gets one trigger per phase, while `shown` and `running` record the state
 * for callers. Activations during a show are dropped, not queued.
 */
#include "gameplay/objects/activatable/underground_spike.h"

#include "engine/animator/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

void UndergroundSpike::OnStart() {
    animator = GetObject().GetInParent<engine::Animator>();
    audioSource = GetObject().Get<ObjectSound>();
    // Runs last, so an activation coming out of the base's start would already find the animator
    // and sound looked up.
    ActivatableObstacle::OnStart();
}

void UndergroundSpike::OnTriggerEnter(engine::Collider& other) {
    if (!settings.isTriggerActivation) return;
    Character::CharacterObject* character = nullptr;
    if (!Lumiro::Utilites::PlayerChecker::IsPlayer(other, character)) return;
    if (auto* fsm = character->CharacterFSM(); fsm && fsm->IsDead()) return;
    Activate();
}

void UndergroundSpike::Activate() {
    if (running) return;
    // Set before the routine starts, so a second call cannot start another show beside it.
    running = true;
    if (audioSource) audioSource->Play();
    StartRoutine(Execute(), "spike");
}

// With the default settings the spikes rise at 0.5 s, drop at 1.5 s and can be activated again at
// 2 s.
engine::Task<> UndergroundSpike::Execute() {
    running = true;
    if (animator) animator->SetTrigger("warn");
    auto warn = engine::Seconds(settings.startDelay);
    co_await warn;
    Show();
    auto up = engine::Seconds(settings.showDuration);
    co_await up;
    Hide();
    auto rest = engine::Seconds(settings.hideDuration);
    co_await rest;
    running = false;
}

void UndergroundSpike::Show() {
    shown = true;
    if (animator) animator->SetTrigger("show");
}

void UndergroundSpike::Hide() {
    shown = false;
    if (animator) animator->SetTrigger("hide");
}

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
