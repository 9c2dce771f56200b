/*
 * Brings the music service and the mixer, whichever are present, into line with the stored sound
 * switches.
 */
#include "gameplay/level/bootstrap/scene_sound_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/audio/music_service.h"

namespace Lumiro::Bootstrap {

void SceneSoundSettings::Apply(engine::Preferences& preferences, Brindle::MusicService* musicService,
                               engine::AudioMixer* mixer) const {
    if (preferences.HasKey("MusicOn")) {
        if (musicService) musicService->SetMute(preferences.GetInt("MusicOn") != 1);
    } else {
        preferences.SetInt("MusicOn", 1);
        if (musicService) musicService->SetMute(false);
    }
    if (!preferences.HasKey("SoundOn")) preferences.SetInt("SoundOn", 1);
    // Read after the default is written, so a missing switch gives 1 and the unmuted snapshot; a
    // stored 0 picks the muted one.
    if (mixer)
        mixer->TransitionTo(preferences.GetInt("SoundOn") != 1 ? mutedSnapshot : unmutedSnapshot, 0.2f);
}

}  // namespace Lumiro::Bootstrap
