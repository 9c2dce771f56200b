#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace engine {

namespace audio_detail {
class Backend;
struct SourceCore;
}  // namespace audio_detail

/// Where the mix goes.
enum class AudioOutput {
    Device,    ///< The default sound device; silent when there is none.
    Loopback,  ///< Mixed only as the engine's clock moves (or on RenderMix): simulated runs and tests.
    Silent,    ///< Nothing is mixed; sounds still start, play and end on time by the engine's clock.
};

struct AudioSettings {
    AudioOutput output = AudioOutput::Device;
    std::filesystem::path assetsRoot;  ///< Folder that clip names are relative to (assets/audio of the game).
    int loopbackRate = 48000;          ///< Frames per second of the loopback mix.
    int streamChunkFrames = 8192;      ///< Frames decoded at a time for streamed clips.
    int streamChunks = 4;              ///< Pieces queued ahead; 4 x 8192 holds about 0.7 s at 44.1 kHz.
    std::string deviceName;            ///< Empty: the system's default device.
    /// Groups made under Master at start.
    std::vector<MixerGroupSpec> groups = {{"Music", "Master"}, {"Sounds", "Master"}};
    /// Snapshots stored at start: the sound switch moves between "Unmuted" (effects at full volume)
    /// and "Muted" (effects silent); music has a switch of its own and is left alone by both.
    std::vector<MixerSnapshotSpec> snapshots = {{"Unmuted", {{"Sounds", 0.f}}},
                                                {"Muted", {{"Sounds", SilentDecibels}}}};
};

/// How a loaded clip is kept.
enum class ClipLoad {
    Decode,  ///< Decoded whole into memory: effects and short jingles.
    Stream,  ///< Ogg Vorbis decoded piece by piece while it plays: music. WAV files are decoded anyway.
};

/// The engine's sound: output, clip cache, mixer, listener and every source's voices. The Engine owns
/// one; the clock is handed in through Update, so a simulated run sounds, and ends its sounds, the same
/// each time. Main thread only. One Audio with a device or loopback output at a time per process.
class Audio {
public:
    explicit Audio(AudioSettings settings = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// What the mix goes to: Silent when a Device was asked for and none could be opened.
    [[nodiscard]] AudioOutput Output() const { return output; }

    /// Loads "name" (relative to the assets root; ".wav" or ".ogg" is tried when it has no extension),
    /// or returns the cached clip of that name while anyone holds it. Null, with an error naming the
    /// file and the reason, when it is missing or unreadable.
    std::shared_ptr<AudioClip> LoadClip(std::string_view name, ClipLoad load = ClipLoad::Decode);
    /// The folder that clip names are relative to.
    [[nodiscard]] const std::filesystem::path& AssetsRoot() const { return settings.assetsRoot; }
    /// A clip made in code from interleaved samples in [-1, 1] (not cached).
    std::shared_ptr<AudioClip> CreateClip(std::string name, std::span<const float> samples, int channels,
                                          int sampleRate);
    /// Clips of the cache still held by someone.
    [[nodiscard]] std::size_t CachedClipCount() const;

    /// Plays a clip once on the given group (empty: Sounds when it exists, else Master), not positioned.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.f, std::string_view group = {});

    [[nodiscard]] AudioMixer& Mixer() { return mixer; }
    [[nodiscard]] const AudioMixer& Mixer() const { return mixer; }

    /// The listener's world position, for the distance fall-off of positioned sources.
    void SetListenerPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 ListenerPosition() const { return listenerPosition; }
    /// Master volume of everything, linear; 0 silences all (an advert sets it so).
    void SetListenerVolume(float volume);
    [[nodiscard]] float ListenerVolume() const { return listenerVolume; }

    /// Holds every sound where it is (the app left the foreground); false goes on.
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const { return paused; }

    /// Steps fades, snapshots and streams by the frame's unscaled time, and in loopback mixes that much
    /// sound (kept when capturing). Sounds that ended are let go here.
    void Update(float unscaledDeltaSeconds);
    /// Seconds handed to Update so far.
    [[nodiscard]] double Clock() const { return clock; }

    /// Loopback only: mixes `frames` stereo frames now and returns them interleaved (left, right) as
    /// floats. Playback moves on by that much, but fades and snapshots do not (they follow Update).
    /// Empty on other outputs.
    std::vector<float> RenderMix(int frames);
    /// Loopback only: keeps what Update mixes for TakeCapturedMix.
    void SetCaptureMix(bool capture);
    std::vector<float> TakeCapturedMix();
    /// Frames per second of the loopback mix; 0 on other outputs.
    [[nodiscard]] int MixRate() const;

private:
    friend class AudioSource;
    friend struct audio_detail::SourceCore;

    [[nodiscard]] audio_detail::Backend& Backend() { return *backend; }
    void Register(audio_detail::SourceCore* source);
    void Unregister(audio_detail::SourceCore* source);
    void RefreshAllGains();
    std::shared_ptr<AudioClip> ReadClip(const std::string& name, ClipLoad load);

    AudioSettings settings;
    AudioOutput output = AudioOutput::Silent;
    std::unique_ptr<audio_detail::Backend> backend;
    AudioMixer mixer;
    std::vector<audio_detail::SourceCore*> sources;
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
    std::vector<std::unique_ptr<AudioSource>> oneShotSources;  // One a mixer group, made on need.
    glm::vec2 listenerPosition{0.f, 0.f};
    float listenerVolume = 1.f;
    bool paused = false;
    bool capturing = false;
    std::vector<float> captured;
    double clock = 0.0;
};

}  // namespace engine
