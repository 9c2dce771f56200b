#pragma once

// What Audio needs of a sound library, and the silent stand-in used without a sound card.
// Internal to engine/audio: nothing outside this folder includes it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio_detail {

enum class VoiceState { Initial, Playing, Paused, Stopped };

/// One clip sounding once (or looping) from start to end. Made for one play and dropped after it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Play() = 0;  ///< Starts, or resumes after Pause.
    virtual void Pause() = 0;
    virtual void Stop() = 0;  ///< Ends the voice for good.
    [[nodiscard]] virtual VoiceState State() const = 0;
    virtual void SetGain(float gain) = 0;  ///< Linear, 0 and above.
    virtual void SetPitch(float pitch) = 0;
    virtual void SetPan(float pan) = 0;  ///< -1 left to 1 right.
    virtual void SetLooping(bool looping) = 0;
    [[nodiscard]] virtual double Time() const = 0;  ///< Seconds into the clip.
    virtual void SetTime(double seconds) = 0;
};

/// Output settings a back end is made with.
struct BackendSettings {
    int mixRate = 48000;           ///< Loopback frames per second.
    int streamChunkFrames = 8192;  ///< Frames in each queued piece of a streamed clip.
    int streamChunks = 4;          ///< Pieces queued ahead.
    std::string deviceName;        ///< Empty: the default device.
};

class Backend {
public:
    virtual ~Backend() = default;
    /// A voice for the clip, not yet started. Never null: a back end that runs out of voices hands
    /// out silent ones, so that sounds still end on time.
    virtual std::unique_ptr<Voice> CreateVoice(const std::shared_ptr<AudioClip>& clip) = 0;
    /// Moves sound on by `seconds` of the engine's clock: a silent back end advances its voices, a
    /// loopback one renders that much of the mix (appending it to `capture` when given), a device
    /// refills its streams.
    virtual void Advance(float seconds, std::vector<float>* capture) = 0;
    /// Loopback only: renders `frames` stereo frames now, appending them to `out`.
    virtual bool Render(int frames, std::vector<float>& out) = 0;
    [[nodiscard]] virtual int MixRate() const = 0;
};

/// Plays nothing; voices keep time by the clock handed to Advance.
std::unique_ptr<Backend> MakeSilentBackend();
/// The system's device; null when it cannot be opened.
std::unique_ptr<Backend> OpenDeviceBackend(const BackendSettings& settings);
/// A device that renders only when asked; null when the library lacks it.
std::unique_ptr<Backend> OpenLoopbackBackend(const BackendSettings& settings);

}  // namespace engine::audio_detail
