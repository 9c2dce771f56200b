/*
 * Takes one snapshot of the entries at start, then drives them each frame on the clock picked by
 * the settings. Entries whose owner is gone stay in the list and are passed over, so the sequence
 * index keeps its meaning. Per-entry state is keyed by the activatable's address.
 */
#include "gameplay/objects/activatable/base_obstacles_activator.h"

#include <cmath>

#include "engine/core/time.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

void BaseObstaclesActivator::OnStart() {
    activatables = GetActivatables();
    for (const Entry& e : activatables) {
        parallelTimers[e.activatable] = e.activatable->GetActivationInterval();
        activationFlags[e.activatable] = false;
    }
}

void BaseObstaclesActivator::OnUpdate() {
    const float dt = GetTime().deltaTime;
    if (activatorSettings.useGlobalSync)
        UpdateGlobalSync(dt);
    else if (activatorSettings.activateInSequence)
        UpdateSequence(dt);
    else
        UpdateParallel(dt);
}

void BaseObstaclesActivator::UpdateGlobalSync(float dt) {
    globalTime += dt;
    for (const Entry& e : activatables) {
        if (!e.life.Alive()) continue;
        IActivatable* a = e.activatable;
        const float interval = a->GetActivationInterval();
        if (interval <= 0.f) continue;  // no phase: it never fires
        const float phase = std::fmod(globalTime, interval);
        const bool inWindow = phase < CHECK_INTERVAL || std::abs(phase - interval) < CHECK_INTERVAL;
        bool& flag = activationFlags[a];
        // The flag limits an entry to one firing per window. With an interval of 2 s, it fires at
        // 1.95 s (0.05 s short of the multiple), stays quiet at 2.05 s, and is rearmed at 2.15 s,
        // outside the window.
        if (inWindow && !flag) {
            a->Activate();
            flag = true;
        } else if (!inWindow && flag) {
            flag = false;
        }
    }
}

void BaseObstaclesActivator::UpdateSequence(float dt) {
    if (activatables.empty()) return;
    // After the last entry both timers are set and run one after the other. With intervals of 2 s
    // and 3 s and a delay of 1 s, firings come at about 0, 2 and 6 s, as the second round waits 1
    // + 3 s.
    if (cycleTimer > 0.f) {
        cycleTimer -= dt;
        return;
    }
    if (sequenceTimer > 0.f) {
        sequenceTimer -= dt;
        return;
    }
    const Entry& e = activatables[static_cast<size_t>(sequenceIndex)];
    // A dead entry sets no sequence timer, so the next one gets its turn on the following frame.
    if (e.life.Alive()) {
        e.activatable->Activate();
        sequenceTimer = e.activatable->GetActivationInterval();
    }
    sequenceIndex = (sequenceIndex + 1) % static_cast<int>(activatables.size());
    if (sequenceIndex == 0) cycleTimer = activatorSettings.cycleDelay;
}

void BaseObstaclesActivator::UpdateParallel(float dt) {
    for (const Entry& e : activatables) {
        if (!e.life.Alive()) continue;
        IActivatable* a = e.activatable;
        float& timer = parallelTimers[a];
        if (timer <= 0.f) {
            a->Activate();
            timer = a->GetActivationInterval();
        } else {
            timer -= dt;
        }
    }
}

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
