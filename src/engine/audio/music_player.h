#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"

namespace engine {

class Audio;

/// Background music on two sources: a new piece cross-fades in over the one playing, on the unscaled
/// clock of Audio::Update. Music always loops. Use streamed clips (ClipLoad::Stream) for long pieces.
class MusicPlayer {
public:
    struct Settings {
        float volume = 1.f;           ///< Linear, 0 to 1.
        std::string group = "Music";  ///< Mixer group of both sources.
    };

    explicit MusicPlayer(Audio& audio);
    MusicPlayer(Audio& audio, Settings settings);

    /// Starts `clip` from its beginning. With music playing and `crossFadeSeconds` > 0, the old piece
    /// falls from its volume to 0 while the new one rises to Volume(); otherwise the new one starts at
    /// Volume() and the old one stops. A request during a cross-fade cuts the piece that was fading out.
    void Play(std::shared_ptr<AudioClip> clip, float crossFadeSeconds = 0.5f);
    /// Stops the music, at once or fading out over `fadeSeconds`.
    void Stop(float fadeSeconds = 0.f);

    /// Also ends a fade-in under way: the current piece jumps to the new volume.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return settings.volume; }
    /// Muted music goes on playing unheard, so unmuting continues where it is.
    void SetMute(bool mute);
    [[nodiscard]] bool Mute() const { return mute; }

    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsCrossFading() const;
    /// The piece last asked for (null when stopped).
    [[nodiscard]] const std::shared_ptr<AudioClip>& Current() const;
    /// Slot 0 is the current piece, slot 1 the previous one.
    [[nodiscard]] AudioSource& Source(int slot) { return slots[(current + slot) % 2]; }

private:
    Settings settings;
    AudioSource slots[2];
    std::shared_ptr<AudioClip> currentClip;
    int current = 0;
    bool mute = false;
};

}  // namespace engine
