/*
 * Declares a back end that produces no samples but lets voices start, pause, loop and end as
 * audible ones would. The caller owns each voice, while the back end holds plain pointers to them
 * for Advance. Both ends of a voice's life touch that list, so the back end must outlive its
 * voices.
 */
#pragma once

// Internal to engine/audio.

#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine::audio_detail {

class SilentBackend;

/// A voice that only keeps time: it advances by seconds times pitch and ends at the clip's end.
class SilentVoice final : public Voice {
public:
    SilentVoice(SilentBackend& owner, double duration);
    ~SilentVoice() override;
    SilentVoice(const SilentVoice&) = delete;
    SilentVoice& operator=(const SilentVoice&) = delete;

    void Play() override;
    void Pause() override;
    void Stop() override { state = VoiceState::Stopped; }
    [[nodiscard]] VoiceState State() const override { return state; }
    void SetGain(float) override {}
    // Pitch still matters in silence, because it sets how soon the voice ends.
    void SetPitch(float p) override { pitch = p; }
    void SetPan(float) override {}
    void SetLooping(bool l) override { looping = l; }
    [[nodiscard]] double Time() const override { return time; }
    void SetTime(double seconds) override;

    void Advance(double seconds);

private:
    SilentBackend& owner;
    double duration;
    double time = 0.0;
    float pitch = 1.f;
    bool looping = false;
    VoiceState state = VoiceState::Initial;
};

class SilentBackend final : public Backend {
public:
    std::unique_ptr<Voice> CreateVoice(const std::shared_ptr<AudioClip>& clip) override;
    void Advance(float seconds, std::vector<float>* capture) override;
    // There is nothing to mix, so out is left as it was.
    bool Render(int, std::vector<float>&) override { return false; }
    [[nodiscard]] int MixRate() const override { return 0; }

private:
    friend class SilentVoice;
    // Not owned; the constructor and destructor of SilentVoice keep it up to date.
    std::vector<SilentVoice*> voices;
};

}  // namespace engine::audio_detail
