#pragma once

#include <map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "gameplay/objects/activatable/activatable.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// Fires a list of activatables on one of three clocks, chosen once:
///  - global sync: a shared clock; each entry fires once within 0.1 s of every multiple of its interval,
///    so entries whose intervals share a multiple fire together;
///  - sequence: one after another, each waiting for the previous entry's interval, with `cycleDelay`
///    after the last (the first fires on the first frame);
///  - parallel (neither): each on its own timer, first one interval after the start.
/// Its state lives from its start to its end; a respawn restarts nothing.
class BaseObstaclesActivator : public engine::Component {
public:
    static constexpr float CHECK_INTERVAL = 0.1f;
    struct ActivatorSettings {
        bool useGlobalSync = false;  ///< Wins over activateInSequence.
        bool activateInSequence = false;
        float cycleDelay = 1.f;  ///< Seconds, in sequence mode, after the last entry.
    };
    BaseObstaclesActivator() = default;
    explicit BaseObstaclesActivator(ActivatorSettings settings) : activatorSettings(settings) {}

    /// One thing to drive, with the life of whoever owns it (an obstacle, or the activator for a group).
    struct Entry {
        IActivatable* activatable = nullptr;
        engine::LifeWatch life;
    };
    [[nodiscard]] const std::vector<Entry>& Activatables() const { return activatables; }

protected:
    /// What to drive, in order.
    [[nodiscard]] virtual std::vector<Entry> GetActivatables() = 0;
    void OnStart() override;
    void OnUpdate() override;

    ActivatorSettings activatorSettings;

private:
    void UpdateGlobalSync(float dt);
    void UpdateSequence(float dt);
    void UpdateParallel(float dt);

    float globalTime = 0.f;
    float sequenceTimer = 0.f;
    float cycleTimer = 0.f;
    std::map<IActivatable*, float> parallelTimers;
    std::map<IActivatable*, bool> activationFlags;
    std::vector<Entry> activatables;
    int sequenceIndex = 0;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
