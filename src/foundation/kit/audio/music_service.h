#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "foundation/kit/service.h"

namespace engine {
class AudioSource;
class Engine;
class Object;
}  // namespace engine

namespace Brindle {

class AudioData;

/// The game's music on two looping sources: a new piece cross-fades in over the one playing, on scaled
/// game time (so a fade stands still while the game is paused). The mute switch is kept in the
/// preference "MusicService.mute" (1 muted); muted music goes on playing unheard. Call nothing before
/// the service has started. Main thread only.
class MusicService final : public Service {
public:
    static constexpr int CHANNELS = 2;
    static constexpr const char* MuteKey = "MusicService.mute";

    struct Settings {
        float volume = 1.f;           ///< 0.1 to 1, given to both sources.
        float fadeDuration = 0.5f;    ///< Seconds of a cross-fade; above 0.
        std::string group = "Music";  ///< Mixer group of both sources.
    };

    explicit MusicService(engine::Engine& engine);
    MusicService(engine::Engine& engine, Settings settings, std::string name = "MusicService");
    ~MusicService() override;

    /// Reads the mute switch, makes "[MusicService] Container" (kept across scenes) and the two
    /// sources, then waits a frame.
    engine::Task<> InitializeAsync() override;

    /// Starts the data's clip as the current music, cross-fading from the piece playing. A request
    /// during a cross-fade ends that fade: the piece that was fading in stops and the new one plays at
    /// once at the service volume. Only the clip of `audioData` is used.
    void PlayMainMusic(const std::shared_ptr<AudioData>& audioData);
    /// Stops both sources at once (no fade).
    void StopMainMusic();
    /// Stores the switch, resets both sources (volume, looping, mute) and saves the preference.
    void SetMute(bool mute);
    [[nodiscard]] bool IsMute() const { return mute; }

    [[nodiscard]] bool IsFading() const { return isFading; }
    /// Slot 0 plays the current music, slot 1 the previous one.
    [[nodiscard]] engine::AudioSource& Source(int slot) const;
    [[nodiscard]] engine::Object* Container() const { return musicContainer.Get(); }

private:
    void SetUpSource(engine::AudioSource& source) const;
    engine::Task<> FadeOutInAsync(engine::AudioSource& from, engine::AudioSource& to, float duration);

    engine::Engine& engine;
    float volume;
    float fadeDuration;
    std::string group;
    bool mute = false;
    engine::Handle<engine::Object> musicContainer;
    std::array<std::unique_ptr<engine::AudioSource>, CHANNELS> audioSources;
    bool isFading = false;
    engine::RoutineHandle fade;
    engine::LifeToken life;  ///< Ends the running fade with the service.
};

}  // namespace Brindle
