#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
class AudioMixer;
}
namespace Lumiro::LevelManagement {
class LevelInfo;
}

namespace Lumiro {

/// Fades the gameplay sounds out over `fadeDuration` of unscaled time when the level finishes (to
/// -80 dB), and puts them back to 0 dB when it is destroyed.
class TrapAudioFader final : public engine::Component {
public:
    struct Settings {
        std::vector<std::string> parametersName{"GameplaySoundsVolume"};  ///< Mixer volumes by name.
        float fadeDuration = 2.f;                                         ///< Seconds.
    };

    TrapAudioFader() = default;
    explicit TrapAudioFader(Settings settings) : settings(std::move(settings)) {}

    /// The mixer whose volumes it fades (the engine's, unless set).
    void SetMixer(engine::AudioMixer* mixer) { audioMixer = mixer; }
    /// Fades when `levelFinished` is raised, while enabled.
    void ListenTo(engine::Signal<LevelManagement::LevelInfo&>& levelFinished);

    void MuteSound();
    void UnmuteSound();

protected:
    void OnEnable() override;
    void OnDisable() override { finished.Disconnect(); }
    void OnDestroy() override { UnmuteSound(); }

private:
    engine::AudioMixer& Mixer();

    Settings settings;
    engine::AudioMixer* audioMixer = nullptr;
    engine::Signal<LevelManagement::LevelInfo&>* levelFinished = nullptr;
    engine::ScopedConnection finished;
};

}  // namespace Lumiro
