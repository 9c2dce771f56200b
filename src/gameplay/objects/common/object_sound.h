#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace Lumiro::Objects {

/// The sound of a level object: one of the SoundBank's sounds, played at the object's position on
/// the "Sounds" group, once or looping. The source is made on the first Play. A looping sound stops
/// when the object is switched off.
class ObjectSound final : public engine::Component {
public:
    struct Settings {
        std::string sound;    ///< A SoundBank name ("bounce").
        float volume = 0.8f;  ///< Linear, 0 to 1.
        bool loop = false;
    };

    ObjectSound() = default;
    explicit ObjectSound(Settings settings);
    ~ObjectSound() override;

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    /// How many times Play was called (what the tests and the debug overlay count).
    [[nodiscard]] int PlayCount() const { return playCount; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// Plays a SoundBank sound once where `at` is, with nothing left behind (a collected coin's jingle,
    /// a blast): what a self-destroying sound object would do.
    static void PlayOnce(engine::Component& at, const std::string& sound, float volume = 0.8f);

protected:
    void OnDisable() override;

private:
    Settings settings;
    std::unique_ptr<engine::AudioSource> source;
    int playCount = 0;
};

}  // namespace Lumiro::Objects
