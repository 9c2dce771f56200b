#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_spatial.h"

namespace engine {

class Audio;
namespace audio_detail {
struct SourceCore;
}

/// Something that makes sound: a clip to play (once or looping), one-shots over it, a volume, a
/// pitch, a mixer group and, for sounds in the level, a position whose distance from the listener
/// sets the volume. A scene component wraps one of these and feeds it its object's position.
///
/// A source holds voices only while it sounds, so thousands may exist at little cost. It may outlive
/// its Audio: it then stays silent and reports that it is not playing. Main thread only.
class AudioSource {
public:
    struct Settings {
        float volume = 1.f;  ///< Linear, usually 0 to 1.
        float pitch = 1.f;   ///< Playback speed: 1 normal, 2 an octave up and twice as fast; 0 holds still.
        bool loop = false;   ///< The clip started by Play repeats until stopped.
        bool mute = false;   ///< Muted sources go on playing, unheard.
        std::string group;   ///< Mixer group; empty or unknown: Master.
        float stereoPan = 0.f;    ///< -1 left to 1 right; added to the spatial pan.
        SpatialSettings spatial;  ///< Distance fall-off; off by default.
    };

    explicit AudioSource(Audio& audio);
    AudioSource(Audio& audio, Settings settings);
    ~AudioSource();
    AudioSource(AudioSource&&) noexcept;
    AudioSource& operator=(AudioSource&&) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// The clip that Play starts. Changing it stops what Play started.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const;

    /// Starts the clip from the beginning (or from the time set while stopped), restarting it if it plays.
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Holds the clip and the one-shots where they are; UnPause goes on.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever this source plays, at Volume() times `volumeScale`, with this
    /// source's pitch, group and position. Ends by itself.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);

    /// True while the clip started by Play sounds or any one-shot does (muted counts; paused does not).
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;
    /// Seconds into the clip started by Play (0 when stopped).
    [[nodiscard]] double Time() const;
    /// Seeks the playing clip; while stopped, sets where the next Play starts.
    void SetTime(double seconds);

    void SetVolume(float volume);  ///< Also ends a running FadeVolume.
    [[nodiscard]] float Volume() const;
    /// Moves the volume to `target` over `seconds` of the unscaled clock; stops the source at the end
    /// when `stopAtEnd`.
    void FadeVolume(float target, float seconds, bool stopAtEnd = false);
    [[nodiscard]] bool IsFading() const;

    void SetPitch(float pitch);
    [[nodiscard]] float Pitch() const;
    void SetLoop(bool loop);
    [[nodiscard]] bool Loop() const;
    void SetMute(bool mute);
    [[nodiscard]] bool Mute() const;
    void SetGroup(std::string_view group);
    [[nodiscard]] MixerGroupId Group() const;
    void SetStereoPan(float pan);
    void SetSpatial(const SpatialSettings& spatial);
    [[nodiscard]] const SpatialSettings& Spatial() const;
    /// World position, for the distance fall-off.
    void SetPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 Position() const;

    /// The gain the clip is heard at now: volume, mute, distance, mixer groups and listener together.
    [[nodiscard]] float EffectiveGain() const;

private:
    std::unique_ptr<audio_detail::SourceCore> core;
};

}  // namespace engine
