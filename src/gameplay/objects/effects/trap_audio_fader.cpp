/*
 * Fades named mixer volumes when a level signal fires. ListenTo stores the signal and OnEnable
 * connects to it, in whichever order they come; MuteSound then starts one tween per volume, and
 * destruction restores them.
 */
#include "gameplay/objects/effects/trap_audio_fader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/host/engine.h"
#include "engine/tween/tweener.h"

namespace Lumiro {

void TrapAudioFader::ListenTo(engine::Signal<LevelManagement::LevelInfo&>& signal) {
    levelFinished = &signal;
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
        // The tween runs on linear gain, not decibels: from 0 dB, a gain of 0.5 is about -6 dB.
        float gain = std::pow(10.f, *decibels / 20.f);
        GetEngine()
            .GetTweens()
            .FromTo(
                [mixer, name](float value) {
                    // Without the floor, the final value of 0 would give log10 an infinite result.
                    mixer->SetVolumeDb(name, 20.f * std::log10(std::max(value, 0.0001f)));
                },
                gain, 0.f, settings.fadeDuration)
            .SetUnscaled()
            .SetOwner(*this);
    }
}

void TrapAudioFader::UnmuteSound() {
    engine::AudioMixer& mixer = Mixer();
    // A gain of 1 is 0 dB; names the mixer has no volume for are skipped, as in MuteSound.
    for (const std::string& name : settings.parametersName)
        if (mixer.GetVolumeDb(name)) mixer.SetVolumeDb(name, 20.f * std::log10(1.f));
}

}  // namespace Lumiro
