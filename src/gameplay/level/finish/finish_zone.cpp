/*
 * Turns trigger contacts and a per-frame overlap test into finish entries. Both routes end in
 * EnterPlayer or EnterRival, which read the time, enter the participant in the ranking and raise
 * the signals. Contacts may repeat, and the ranking's refusal of a second entry keeps them from
 * being announced again. The injected services are optional: without them the zone still ranks,
 * using zero time and a default name.
 */
#include "gameplay/level/finish/finish_zone.h"

#include "engine/audio/audio.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/level/finish/participant_checks.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

void FinishZone::Inject(engine::Resolver& resolver) {
    Construct(resolver.TryGet<Lumiro::Statistics::LevelStopwatch>(), resolver.TryGet<Corvel::RewardService>(),
              resolver.TryGet<Corvel::Repository::UserRepository>());
}

void FinishZone::Construct(Lumiro::Statistics::LevelStopwatch* levelStopwatch, Corvel::RewardService* rewards,
                           Corvel::Repository::UserRepository* users) {
    stopwatch = levelStopwatch;
    rewardService = rewards;
    userRepository = users;
}

Lumiro::Utilities::TimeSpan FinishZone::Now() const {
    return stopwatch ? stopwatch->ElapsedTime() : Lumiro::Utilities::TimeSpan::zero();
}

void FinishZone::OnTriggerEnter(engine::Collider& other) {
    if (auto* player = Lumiro::FindPlayerOf(other)) {
        EnterPlayer(player);
    } else if (auto* rival = Lumiro::FindRivalOf(other)) {
        EnterRival(*rival);
    }
}

void FinishZone::EnterPlayer(Lumiro::Character::CharacterObject* player) {
    // A null player is let through as if alive; the announcement then carries a null object.
    if (player && player->CharacterFSM() && player->CharacterFSM()->IsDead()) return;
    // Has to precede the effects and the dereference of TryEnter's result below, which is empty
    // for a participant already entered.
    if (finishedParticipants->Contains(Lumiro::ParticipantId::Player())) return;
    std::string name =
        userRepository && userRepository->HasData() ? userRepository->Profile().Name() : "Player";
    auto time = Now();
    PlayFinishEffects();
    int place = *finishedParticipants->TryEnter(Lumiro::ParticipantId::Player(), name, time);
    // Stored before either signal is raised, so listeners already find the place in the tally.
    if (rewardService) rewardService->PlayerFinishPlace = place;
    ParticipantFinished.Raise(name, time, player ? &player->GetObject() : nullptr, true);
    IsLevelFinished.Raise();
    PlayFinishSound();
}

void FinishZone::EnterRival(const Lumiro::Bots::BotInfo& rival) {
    auto time = Now();
    // A rival standing in the zone gets here every frame; only its first entry goes on to the
    // signal.
    if (!finishedParticipants->TryEnter(rival.Identity(), rival.Nickname(), time)) return;
    ParticipantFinished.Raise(rival.Nickname(), time, &rival.GetObject(), false);
}

void FinishZone::OnLateUpdate() {
    if (watchedRivals.empty()) return;
    const auto* trigger = GetObject().Get<engine::Collider>();
    if (!trigger) return;
    const engine::Rect zone = trigger->Bounds();
    // Rivals that reach the zone in the same frame are ranked in the order of this list. A handle
    // whose rival is gone gives null and is skipped.
    for (const auto& watched : watchedRivals)
        if (const Lumiro::Bots::BotInfo* rival = watched.Get())
            if (rival->QuadrangleArea().GetBounds().ToRect().Overlaps(zone)) EnterRival(*rival);
}

void FinishZone::PlayFinishEffects() {
    for (const auto& effect : settings.finishEffects) {
        engine::Placement placement;
        placement.position = GetObject().Position();
        GetWorld().Instantiate(effect, placement);
    }
}

void FinishZone::PlayFinishSound() {
    if (settings.sound.empty()) return;
    auto& audio = GetEngine().GetAudio();
    if (auto clip = audio.LoadClip(settings.sound)) audio.PlayOneShot(clip);
}
