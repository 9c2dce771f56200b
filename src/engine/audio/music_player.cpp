/*
 * Plays looping music on two sources that swap roles at each Play, so the old piece can fade out
 * while the new one fades in. The index current names the slot of the newest piece, and
 * currentClip tells whether a piece is wanted at all, which Stop clears even while the sound is
 * still fading.
 */
#include "engine/audio/music_player.h"

#include "engine/audio/audio.h"

namespace engine {
namespace {
AudioSource::Settings MusicSource(const MusicPlayer::Settings& settings) {
    AudioSource::Settings source;
    source.volume = settings.volume;
    source.loop = true;
    source.group = settings.group;
    return source;
}
}  // namespace

MusicPlayer::MusicPlayer(Audio& audio) : MusicPlayer(audio, Settings{}) {}

// The slots are built from the member settings, which works because settings is declared before
// slots.
MusicPlayer::MusicPlayer(Audio& audio, Settings settings_)
    : settings(std::move(settings_)),
      slots{AudioSource(audio, MusicSource(settings)), AudioSource(audio, MusicSource(settings))} {}

void MusicPlayer::Play(std::shared_ptr<AudioClip> clip, float crossFadeSeconds) {
    currentClip = clip;
    AudioSource& previous = slots[current];
    current = 1 - current;
    AudioSource& next = slots[current];
    // This slot may still hold the piece fading out from the last change, so it is stopped before
    // it gets the new clip.
    next.Stop();
    next.SetClip(std::move(clip));
    next.SetLoop(true);
    if (previous.IsPlaying() && crossFadeSeconds > 0.f) {
        next.SetVolume(0.f);
        next.Play();
        next.FadeVolume(settings.volume, crossFadeSeconds);
        previous.FadeVolume(0.f, crossFadeSeconds, true);
    } else {
        previous.Stop();
        next.SetVolume(settings.volume);
        next.Play();
    }
}

void MusicPlayer::Stop(float fadeSeconds) {
    for (AudioSource& slot : slots) {
        if (fadeSeconds > 0.f && slot.IsPlaying()) {
            slot.FadeVolume(0.f, fadeSeconds, true);
        } else {
            slot.Stop();
        }
    }
    currentClip.reset();
}

void MusicPlayer::SetVolume(float volume) {
    settings.volume = std::max(volume, 0.f);
    // After Stop the volume is only stored, so a fade-out under way is left alone and the next
    // Play picks the value up.
    if (currentClip) slots[current].SetVolume(settings.volume);
}

void MusicPlayer::SetMute(bool mute_) {
    mute = mute_;
    for (AudioSource& slot : slots) slot.SetMute(mute);
}

bool MusicPlayer::IsPlaying() const {
    return slots[current].IsPlaying();
}

bool MusicPlayer::IsCrossFading() const {
    return slots[0].IsFading() || slots[1].IsFading();
}

const std::shared_ptr<AudioClip>& MusicPlayer::Current() const {
    return currentClip;
}

}  // namespace engine
