/*
 * Plays clips through voices obtained from the Audio's back end. The state lives in a SourceCore
 * on the heap: one main voice for Play, a list of one-shots, the settings and an optional fade.
 * Setters store a value in the settings and then push the combined gain, pitch and pan to the live
 * voices through ApplyAll. A moved-from source has no core and a source without an Audio has a
 * null `audio`, which is why the methods test for these first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source_core.h"
#include "engine/core/log.h"

namespace engine {
namespace audio_detail {

// Two independent reasons to be silent: the source's own pause and a pause of the whole Audio.
// Voices should run when neither holds.
bool SourceCore::Held() const {
    return paused || (audio && audio->IsPaused());
}

// All factors multiply, so any zero silences the source: volume 0.5, distance 0.5, group 0.8 and
// listener 1 give 0.2.
float SourceCore::Gain() const {
    if (!audio || settings.mute) return 0.f;
    const float distance = glm::length(position - audio->ListenerPosition());
    return std::max(settings.volume, 0.f) * DistanceGain(settings.spatial, distance) *
           audio->Mixer().Gain(group) * audio->ListenerVolume();
}

float SourceCore::Pan() const {
    const glm::vec2 listener = audio ? audio->ListenerPosition() : glm::vec2(0.f);
    // The sum can leave the range: a stereo pan of 0.75 plus a spatial pan of 0.5 is 1.25, clamped
    // to 1.
    return std::clamp(settings.stereoPan + SpatialPan(settings.spatial, position - listener), -1.f, 1.f);
}

// `scale` is the one-shot's own volume factor; the main voice uses 1.
void SourceCore::Apply(Voice& voice, float scale) const {
    voice.SetGain(Gain() * std::max(scale, 0.f));
    voice.SetPitch(std::max(settings.pitch, 0.f));
    voice.SetPan(Pan());
}

void SourceCore::ApplyAll() {
    if (main) Apply(*main, 1.f);
    for (OneShot& shot : oneShots) Apply(*shot.voice, shot.scale);
}

// While held, a new voice stays in the Initial state, and ResumeVoices starts it later.
void SourceCore::Start(Voice& voice) const {
    if (!Held()) voice.Play();
}

void SourceCore::PauseVoices() {
    if (main) main->Pause();
    for (OneShot& shot : oneShots) shot.voice->Pause();
}

void SourceCore::ResumeVoices() {
    auto resume = [](Voice& voice) {
        const VoiceState state = voice.State();
        // Initial covers voices created while held. A Stopped voice is left alone, since it has
        // finished and waits for Reap.
        if (state == VoiceState::Paused || state == VoiceState::Initial) voice.Play();
    };
    if (main) resume(*main);
    for (OneShot& shot : oneShots) resume(*shot.voice);
}

void SourceCore::StepFade(float seconds) {
    if (!fade) return;
    fade->elapsed += std::max(seconds, 0.f);
    // Measured from the stored start volume, not the current one, so errors do not add up. From 1
    // to 0 over 2 seconds, after 0.5 seconds k is 0.25 and the volume 0.75.
    const float k = fade->duration > 0.f ? std::min(fade->elapsed / fade->duration, 1.f) : 1.f;
    settings.volume = fade->from + (fade->to - fade->from) * k;
    ApplyAll();
    if (k < 1.f) return;
    // Read before the reset, which destroys the fade that holds it.
    const bool stop = fade->stopAtEnd;
    fade.reset();
    if (stop) {
        main.reset();
        oneShots.clear();
        paused = false;
    }
}

// Drops voices that have played to their end, which is how a source at rest comes to hold none.
void SourceCore::Reap() {
    if (main && main->State() == VoiceState::Stopped) main.reset();
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.voice->State() == VoiceState::Stopped; });
}

// Unlike AudioSource::Stop, this leaves the fade, the pause flag and the start time as they are.
void SourceCore::DropVoices() {
    main.reset();
    oneShots.clear();
}

}  // namespace audio_detail

AudioSource::AudioSource(Audio& audio) : AudioSource(audio, Settings{}) {}

AudioSource::AudioSource(Audio& audio, Settings settings)
    : core(std::make_unique<audio_detail::SourceCore>()) {
    core->audio = &audio;
    core->settings = std::move(settings);
    // The Audio is given the core's address, not the source's. The core stays put on the heap, so
    // moving an AudioSource needs no new registration.
    audio.Register(core.get());
    SetGroup(core->settings.group);
}

AudioSource::~AudioSource() {
    if (core && core->audio) core->audio->Unregister(core.get());
}

AudioSource::AudioSource(AudioSource&&) noexcept = default;

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // The old core must be unregistered before the assignment destroys it, or the Audio would
        // be left with a dangling pointer.
        if (core && core->audio) core->audio->Unregister(core.get());
        core = std::move(other.core);
    }
    return *this;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does nothing, so it goes on playing. With a new clip the
    // one-shots carry on, but the start time is dropped, as it belonged to the old clip.
    if (!core || clip == core->clip) return;
    core->main.reset();
    core->startTime = 0.0;
    core->clip = std::move(clip);
}

const std::shared_ptr<AudioClip>& AudioSource::Clip() const {
    static const std::shared_ptr<AudioClip> none;
    return core ? core->clip : none;
}

void AudioSource::Play() {
    if (!core || !core->audio || !core->clip) return;
    core->main.reset();
    if (core->paused) {
        core->paused = false;
        core->ResumeVoices();
    }
    core->main = core->audio->Backend().CreateVoice(core->clip);
    // Loop, gain, pitch, pan and time are all set before Start, so the voice does not begin with
    // wrong values.
    core->main->SetLooping(core->settings.loop);
    core->Apply(*core->main, 1.f);
    if (core->startTime > 0.0) core->main->SetTime(core->startTime);
    // The start time serves one Play; the next begins at 0 unless SetTime is called while stopped.
    core->startTime = 0.0;
    core->Start(*core->main);
}

void AudioSource::Stop() {
    if (!core) return;
    core->DropVoices();
    // The volume stays at whatever level the fade had reached.
    core->fade.reset();
    core->paused = false;
    core->startTime = 0.0;
}

void AudioSource::Pause() {
    if (!core || core->paused) return;
    core->paused = true;
    core->PauseVoices();
}

void AudioSource::UnPause() {
    if (!core || !core->paused) return;
    core->paused = false;
    // While the whole Audio is paused the voices stay held; only the source's own flag is cleared.
    if (!core->Held()) core->ResumeVoices();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!core || !core->audio || !clip) return;
    audio_detail::SourceCore::OneShot shot{core->audio->Backend().CreateVoice(clip), volumeScale};
    shot.voice->SetLooping(false);
    core->Apply(*shot.voice, volumeScale);
    core->Start(*shot.voice);
    // The scale is kept with the voice so that ApplyAll can reapply it after later changes of
    // volume or position.
    core->oneShots.push_back(std::move(shot));
}

bool AudioSource::IsPlaying() const {
    if (!core) return false;
    using audio_detail::VoiceState;
    if (core->main && core->main->State() == VoiceState::Playing) return true;
    return std::any_of(core->oneShots.begin(), core->oneShots.end(),
                       [](const auto& shot) { return shot.voice->State() == VoiceState::Playing; });
}

bool AudioSource::IsPaused() const {
    // Looks at the main voice alone: a paused source with nothing but one-shots reports false. A
    // pause of the whole Audio counts too.
    return core && core->main && core->Held() && core->main->State() != audio_detail::VoiceState::Stopped;
}

double AudioSource::Time() const {
    if (!core) return 0.0;
    return core->main ? core->main->Time() : core->startTime;
}

void AudioSource::SetTime(double seconds) {
    if (!core) return;
    seconds = std::max(seconds, 0.0);
    if (core->main) {
        core->main->SetTime(seconds);
    } else {
        core->startTime = seconds;
    }
}

void AudioSource::SetVolume(float volume) {
    if (!core) return;
    // A fade left running would overwrite the new volume at its next step.
    core->fade.reset();
    core->settings.volume = std::max(volume, 0.f);
    core->ApplyAll();
}

float AudioSource::Volume() const {
    return core ? core->settings.volume : 0.f;
}

void AudioSource::FadeVolume(float target, float seconds, bool stopAtEnd) {
    if (!core) return;
    // Starts from the current volume and replaces a running fade, including its wish to stop at
    // the end.
    core->fade =
        audio_detail::SourceCore::Fade{core->settings.volume, std::max(target, 0.f), seconds, 0.f, stopAtEnd};
    // Completes a fade of no length at once, so IsFading is already false on return.
    if (seconds <= 0.f) core->StepFade(0.f);
}

bool AudioSource::IsFading() const {
    return core && core->fade.has_value();
}

void AudioSource::SetPitch(float pitch) {
    if (!core) return;
    core->settings.pitch = std::max(pitch, 0.f);
    core->ApplyAll();
}

float AudioSource::Pitch() const {
    return core ? core->settings.pitch : 1.f;
}

void AudioSource::SetLoop(bool loop) {
    if (!core) return;
    core->settings.loop = loop;
    // One-shots are left out; they are created as non-looping.
    if (core->main) core->main->SetLooping(loop);
}

bool AudioSource::Loop() const {
    return core && core->settings.loop;
}

void AudioSource::SetMute(bool mute) {
    if (!core) return;
    core->settings.mute = mute;
    core->ApplyAll();
}

bool AudioSource::Mute() const {
    return core && core->settings.mute;
}

void AudioSource::SetGroup(std::string_view group) {
    if (!core || !core->audio) return;
    core->settings.group = std::string(group);
    // Master is the fallback for an empty or unknown name. The id is looked up once, so a group
    // added to the mixer later needs another SetGroup.
    core->group = MasterGroup;
    if (!group.empty()) {
        const MixerGroupId id = core->audio->Mixer().Find(group);
        if (id == NoGroup) {
            Log::Warning("Sound source names an unknown mixer group \"{}\": it plays through Master.", group);
        } else {
            core->group = id;
        }
    }
    core->ApplyAll();
}

MixerGroupId AudioSource::Group() const {
    return core ? core->group : NoGroup;
}

void AudioSource::SetStereoPan(float pan) {
    if (!core) return;
    core->settings.stereoPan = std::clamp(pan, -1.f, 1.f);
    core->ApplyAll();
}

void AudioSource::SetSpatial(const SpatialSettings& spatial) {
    if (!core) return;
    core->settings.spatial = spatial;
    core->ApplyAll();
}

const SpatialSettings& AudioSource::Spatial() const {
    static const SpatialSettings none;
    return core ? core->settings.spatial : none;
}

void AudioSource::SetPosition(glm::vec2 position) {
    if (!core) return;
    core->position = position;
    // Without spatial settings the position is just stored; SetSpatial applies it when they are
    // switched on.
    if (core->settings.spatial.enabled) core->ApplyAll();
}

glm::vec2 AudioSource::Position() const {
    return core ? core->position : glm::vec2(0.f);
}

// Leaves out the scale of one-shots, which comes on top for those voices.
float AudioSource::EffectiveGain() const {
    return core ? core->Gain() : 0.f;
}

}  // namespace engine
