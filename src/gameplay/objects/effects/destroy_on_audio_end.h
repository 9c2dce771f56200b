#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {
class AudioSource;
}

namespace Lumiro {

/// A one-shot sound object: Play starts its sound, and the object goes once the sound has played.
/// The level's objects play their one-shot sounds with ObjectSound::PlayOnce, which leaves nothing
/// behind; this is for a sound that should live on an object of its own.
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

}  // namespace Lumiro
