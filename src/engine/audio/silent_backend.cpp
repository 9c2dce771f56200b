/*
 * Keeps the time of sounds that nobody hears. Voices register with their back end when built, and
 * its Advance moves each one on until the clip's end, where it wraps or stops.
 */
#include "engine/audio/silent_backend.h"

#include <algorithm>
#include <cmath>

namespace engine::audio_detail {

SilentVoice::SilentVoice(SilentBackend& owner_, double duration_) : owner(owner_), duration(duration_) {
    owner.voices.push_back(this);
}

SilentVoice::~SilentVoice() {
    std::erase(owner.voices, this);
}

void SilentVoice::Play() {
    // Stopped is final, so a voice that has ended cannot be played again.
    if (state == VoiceState::Stopped) return;
    // A clip without length, or no clip at all, ends at once.
    state = duration > 0.0 ? VoiceState::Playing : VoiceState::Stopped;
}

void SilentVoice::Pause() {
    if (state == VoiceState::Playing || state == VoiceState::Initial) state = VoiceState::Paused;
}

void SilentVoice::SetTime(double seconds) {
    time = std::clamp(seconds, 0.0, duration);
}

void SilentVoice::Advance(double seconds) {
    if (state != VoiceState::Playing) return;
    time += seconds * std::max(pitch, 0.f);
    if (time < duration) return;
    if (looping && duration > 0.0) {
        // At 9.5 seconds of a looping 10 second clip, 1 second at pitch 2 reaches 11.5 and wraps
        // to 1.5.
        time = std::fmod(time, duration);
    } else {
        time = duration;
        state = VoiceState::Stopped;
    }
}

std::unique_ptr<Voice> SilentBackend::CreateVoice(const std::shared_ptr<AudioClip>& clip) {
    return std::make_unique<SilentVoice>(*this, clip ? clip->Duration() : 0.0);
}

void SilentBackend::Advance(float seconds, std::vector<float>*) {
    // Copy: a voice never ends itself here, but keep the walk safe against changes.
    const std::vector<SilentVoice*> now = voices;
    for (SilentVoice* voice : now) voice->Advance(seconds);
}

std::unique_ptr<Backend> MakeSilentBackend() {
    return std::make_unique<SilentBackend>();
}

}  // namespace engine::audio_detail
