#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "foundation/kit/service.h"

namespace engine {
class AudioSource;
class Engine;
class Object;
}  // namespace engine

namespace Brindle {

class AudioData;

/// One-shot sounds on a fixed pool of ten sources. The same clip is not started again while an earlier
/// start of it still sounds and is younger than the data's `sameTime`. The mute switch is kept in the
/// preference "SoundService.mute" (1 muted). Call nothing before the service has started. Main thread
/// only.
class SoundService final : public Service {
public:
    static constexpr int CHANNELS = 10;
    static constexpr const char* MuteKey = "SoundService.mute";

    struct Settings {
        float volume = 1.f;            ///< 0.1 to 1: master factor of every sound.
        std::string group = "Sounds";  ///< Mixer group of the sources.
    };

    /// A source of the pool, as handed to callers to stop their sound.
    struct SoundEntity {
        std::unique_ptr<engine::AudioSource> source;
        float nextTime = 0.f;  ///< Game time until which its last clip counts as just started.
    };

    explicit SoundService(engine::Engine& engine);
    SoundService(engine::Engine& engine, Settings settings, std::string name = "SoundService");
    ~SoundService() override;

    /// Reads the mute switch, makes "[SoundService] Container" (kept across scenes) and the ten
    /// sources, then waits a frame.
    engine::Task<> InitializeAsync() override;

    /// Plays the sound on a free source and returns that source's entity; nullptr for no data, when
    /// every source is busy (with the warning "No free audio source found."), or when the same clip
    /// started within its `sameTime` and still sounds. The entity stays valid for the service's life.
    SoundEntity* PlaySound(const AudioData* audioData);
    SoundEntity* PlaySound(const std::shared_ptr<AudioData>& audioData) { return PlaySound(audioData.get()); }
    /// Stops the entity's source; nothing for nullptr.
    void StopSound(SoundEntity* entity);
    /// Stores the switch, resets every source (looping off, volume, mute) and saves the preference.
    void SetMute(bool mute);
    [[nodiscard]] bool IsMute() const { return mute; }

    [[nodiscard]] const std::vector<std::unique_ptr<SoundEntity>>& Entities() const { return soundEntities; }
    [[nodiscard]] engine::Object* Container() const { return soundsContainer.Get(); }

private:
    void SetUpSource(engine::AudioSource& source, const AudioData* data);
    SoundEntity* RequestSoundEntity(const AudioData& sound);

    engine::Engine& engine;
    float volume;
    std::string group;
    bool mute = false;
    engine::Handle<engine::Object> soundsContainer;
    std::vector<std::unique_ptr<SoundEntity>> soundEntities;
};

}  // namespace Brindle
