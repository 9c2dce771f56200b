#pragma once

#include "gameplay/objects/common/death_trigger.h"

namespace engine {
class Animator;
}

namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles {

/// A jaw trap on the floor: kills what can die when it enters its trigger, and snaps shut on the player
/// (also on a dead one), playing its sound. Its animator (on the object or below it) has a trigger
/// "close"; its sound is the first ObjectSound on its object.
class Trap final : public Utilities::DeathTrigger {
public:
    /// Plays the sound and fires the animator trigger "close".
    void Close();
    [[nodiscard]] int CloseCount() const { return closeCount; }

protected:
    void OnCreate() override;
    void HandleTriggerEnter(engine::Collider& other) override;

private:
    engine::Animator* animator = nullptr;
    ObjectSound* audioSource = nullptr;
    int closeCount = 0;
};

}  // namespace Lumiro::Objects::Obstacles
