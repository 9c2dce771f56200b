#pragma once

#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"
#include "gameplay/objects/activatable/activatable_obstacle.h"

namespace engine {
class Animator;
}
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// Spikes that come up out of the floor. An activation plays the sound and runs one show: the tips
/// peek out and shiver for `startDelay` (the warning), the spikes shoot up for `showDuration`, go down,
/// and the spike rests `hideDuration` before it can run again. With `isTriggerActivation` the living
/// player entering its trigger starts a show too. What kills is the spikes' own part (a DeathTrigger).
class UndergroundSpike final : public ActivatableObstacle {
public:
    struct Settings {
        CycleSettings cycle;
        float startDelay = 0.5f;  ///< Seconds of warning.
        float showDuration = 1.f;
        float hideDuration = 0.5f;
        bool isTriggerActivation = false;
    };
    UndergroundSpike() = default;
    explicit UndergroundSpike(Settings settings) : ActivatableObstacle(settings.cycle), settings(settings) {}

    void Activate() override;
    void Show();
    void Hide();
    engine::Task<> Execute();
    [[nodiscard]] bool IsRunning() const { return running; }
    [[nodiscard]] bool IsShown() const { return shown; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnStart() override;

private:
    Settings settings;
    ObjectSound* audioSource = nullptr;
    engine::Animator* animator = nullptr;
    bool running = false;
    bool shown = false;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
