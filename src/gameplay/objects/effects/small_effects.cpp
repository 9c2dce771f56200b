/*
 * Holds several independent effect helpers: objects that vanish after their sound, a swinging
 * arrow, a fader for mixer volumes and a pitch picker. The waiting and moving is left to engine
 * routines and tweens started from the components. The fader connects to a level signal while
 * enabled, and its fade works on linear gain that is converted back to decibels at each step.
 */
#include "gameplay/objects/effects/small_effects.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"

namespace Lumiro {

DestroyOnAudioEnd::DestroyOnAudioEnd(std::unique_ptr<engine::AudioSource> source)
    : audio(std::move(source)) {}

DestroyOnAudioEnd::~DestroyOnAudioEnd() = default;

void DestroyOnAudioEnd::Play() {
    audio->Play();
}

void DestroyOnAudioEnd::OnStart() {
    StartRoutine(DestroyAfterTheSound(), "one-shot sound");
}

engine::Task<> DestroyOnAudioEnd::DestroyAfterTheSound() {
    // Until Play is called the routine stays here, so an object whose sound never starts is not
    // destroyed.
    co_await engine::WaitUntil([this] { return audio->IsPlaying(); });
    co_await engine::WaitWhile([this] { return audio->IsPlaying(); });
    GetObject().Destroy();
}

void DestroyOnDestroy::OnDestroy() {
    GetObject().Destroy();
}

void ArrowBounce::OnStart() {
    engine::Object& o = GetObject();
    startLocalPosition = o.LocalPosition();
    // The local right axis is turned by the object's rotation: at a quarter turn, a distance of 10
    // becomes an offset of 10 along the parent's y axis.
    moveDirection = engine::Rotate({1.f, 0.f}, o.LocalRotation()) * settings.moveDistance;
    // The speed setting is passed as the duration of one leg, so 0.5 makes a full swing there and
    // back take one second.
    engine::LocalMoveTo(o, startLocalPosition + engine::Vec3(moveDirection, 0.f), settings.moveSpeed)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetOwner(*this);
}

void TrapAudioFader::ListenTo(engine::Signal<LevelManagement::LevelInfo&>& signal) {
    levelFinished = &signal;
    // An already enabled component has passed OnEnable without this signal, so it is run again to
    // connect; a disabled one connects when next enabled.
    if (IsActiveAndEnabled()) OnEnable();
}

void TrapAudioFader::OnEnable() {
    if (!levelFinished) return;
    finished = levelFinished->Connect(*this, [this](LevelManagement::LevelInfo&) { MuteSound(); });
}

engine::AudioMixer& TrapAudioFader::Mixer() {
    return audioMixer ? *audioMixer : GetEngine().GetAudio().Mixer();
}

void TrapAudioFader::MuteSound() {
    engine::AudioMixer* mixer = &Mixer();
    for (const std::string& name : settings.parametersName) {
        std::optional<float> decibels = mixer->GetVolumeDb(name);
        if (!decibels) continue;
        // Converts decibels to linear gain: 0 dB gives 1 and -20 dB gives 0.1.
        float gain = std::pow(10.f, *decibels / 20.f);
        GetEngine()
            .GetTweens()
            .FromTo(
                [mixer, name](float value) {
                    // The floor of 0.0001 ends the fade at -80 dB and keeps log10 away from zero.
                    // The name is captured by value because the callback runs after the loop has
                    // moved on.
                    mixer->SetVolumeDb(name, 20.f * std::log10(std::max(value, 0.0001f)));
                },
                gain, 0.f, settings.fadeDuration)
            .SetUnscaled()
            .SetOwner(*this);
    }
}

void TrapAudioFader::UnmuteSound() {
    engine::AudioMixer& mixer = Mixer();
    for (const std::string& name : settings.parametersName)
        if (mixer.GetVolumeDb(name)) mixer.SetVolumeDb(name, 20.f * std::log10(1.f));
}

void AudioPitchRandomizer::RandomizePitch(engine::AudioSource& audioSource, engine::Random& random) {
    audioSource.SetPitch(random.Range(0.f, 0.15f));
}

}  // namespace Lumiro
