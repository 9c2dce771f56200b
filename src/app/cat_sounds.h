#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace app {

/// The cat's own sounds, on the root of its template: the running patter ("sfx/run"), the jump
/// ("sfx/jump") and the death ("sfx/death"), handed at creation to the cat's movement and death, which
/// decide when they play. Owns the three sources; a missing file leaves its sound out.
class CatSounds final : public engine::Component {
public:
    struct Settings {
        float runVolume = 0.6f;  ///< Linear, 0 to 1.
        float jumpVolume = 0.8f;
        float deathVolume = 1.f;
    };

    CatSounds();
    explicit CatSounds(Settings settings);
    ~CatSounds() override;

protected:
    void OnCreate() override;

private:
    std::unique_ptr<engine::AudioSource> MakeSource(const char* clip, float volume);

    Settings settings;
    std::unique_ptr<engine::AudioSource> run;
    std::unique_ptr<engine::AudioSource> jump;
    std::unique_ptr<engine::AudioSource> death;
};

}  // namespace app
