#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace Lumiro::Entities {

/// How a hazard kills the cat: Die raises Died with the killer, which the cat's state machine turns
/// into its death state (thrown away from the killer, respawned later). An immortal cat ignores it.
class Death final : public engine::Component {
public:
    /// Nothing while immortal; otherwise raises Died(killer) and plays the death sound (listened to or not).
    void Die(engine::Object& killer);

    [[nodiscard]] bool IsImmortal() const { return isImmortal; }
    void SetImmortal(bool value) { isImmortal = value; }
    /// Not owned; may be missing.
    void SetAudioSource(engine::AudioSource* source) { audioSource = source; }

    /// The killer's object; valid during the call.
    engine::Signal<engine::Object&> Died;

private:
    engine::AudioSource* audioSource = nullptr;
    bool isImmortal = false;
};

}  // namespace Lumiro::Entities
