#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioMixer;
class AudioSource;
class Random;
}  // namespace engine
namespace Lumiro::LevelManagement {
class LevelInfo;
}

namespace Lumiro {

/// A one-shot sound object: Play starts its sound, and the object goes once the sound has played.
/// Coins, bombs and the explosive box make one at their place.
class DestroyOnAudioEnd final : public engine::Component {
public:
    explicit DestroyOnAudioEnd(std::unique_ptr<engine::AudioSource> audio);
    ~DestroyOnAudioEnd() override;

    void Play();
    [[nodiscard]] engine::AudioSource& Audio() const { return *audio; }

protected:
    void OnStart() override;

private:
    engine::Task<> DestroyAfterTheSound();
    std::unique_ptr<engine::AudioSource> audio;
};

/// Takes its object with it when it is destroyed on its own.
class DestroyOnDestroy final : public engine::Component {
protected:
    void OnDestroy() override;
};

/// Swings back and forth along its own right direction forever (a hint arrow).
class ArrowBounce final : public engine::Component {
public:
    struct Settings {
        float moveDistance = 10.f;  ///< Units of the swing.
        float moveSpeed = 0.5f;     ///< Seconds per leg.
    };

    ArrowBounce() = default;
    explicit ArrowBounce(Settings settings) : settings(settings) {}

protected:
    void OnStart() override;

private:
    Settings settings;
    engine::Vec3 startLocalPosition{0.f};
    engine::Vec2 moveDirection{0.f};
};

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

/// Gives a sound a pitch drawn between 0 and 0.15.
struct AudioPitchRandomizer {
    static void RandomizePitch(engine::AudioSource& audioSource, engine::Random& random);
};

}  // namespace Lumiro
