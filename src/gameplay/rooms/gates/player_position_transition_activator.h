#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioSource;
}
namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::Objects::Gates {

/// A gate that hands the cat to its state machine's position transition: once the player, inside the
/// gate's trigger volume, reaches the start of the gate's line, the cat is carried to the line's end
/// with its controls off. One transition per visit: leaving the volume arms it again.
///
/// Needs a trigger collider on its object; the line is the CustomLine of its object unless one is set.
class PlayerPositionTransitionActivator final : public engine::Component {
public:
    struct Settings {
        /// Units: how far off the line (in total, both sides) the cat's centre may be to start.
        float characterCenterThreshold = 1.2f;
        /// Any touch of the volume by the player starts the transition at once.
        bool directTransitionOnColliderContact = false;
    };

    PlayerPositionTransitionActivator() = default;
    explicit PlayerPositionTransitionActivator(Settings settings) : settings(settings) {}

    void SetCustomLine(Utilites::CustomLine* line);
    /// Played at each start; not owned, may be null.
    void SetAudioSource(engine::AudioSource* source) { audioSource = source; }
    [[nodiscard]] Utilites::CustomLine* CustomLine() const;
    [[nodiscard]] bool IsTransitionStarted() const { return isTransitionStarted; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// Raised as a transition starts (a door closes behind the cat, a sound, a tutorial).
    engine::Signal<> transitionStarted;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    Settings settings;
    engine::Handle<Utilites::CustomLine> customLine;
    engine::AudioSource* audioSource = nullptr;
    bool isTransitionStarted = false;
};

}  // namespace Lumiro::Objects::Gates
