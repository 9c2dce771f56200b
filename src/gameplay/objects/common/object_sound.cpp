/*
 * Plays a level object's sound through an AudioSource that is made on first use and then kept,
 * with clips coming from the world's shared SoundBank.
 */
#include "gameplay/objects/common/object_sound.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/objects/common/sound_bank.h"

namespace Lumiro::Objects {

ObjectSound::ObjectSound(Settings settings) : settings(std::move(settings)) {}
// Defined here because the header only forward-declares AudioSource, and unique_ptr needs the full
// type to delete it.
ObjectSound::~ObjectSound() = default;

void ObjectSound::Play() {
    // Counted before the empty check, so silent objects count their plays too.
    ++playCount;
    if (settings.sound.empty()) return;
    engine::Audio& audio = GetEngine().GetAudio();
    if (!source) {
        engine::AudioSource::Settings s;
        s.volume = settings.volume;
        s.loop = settings.loop;
        s.group = "Sounds";
        source = std::make_unique<engine::AudioSource>(audio, s);
        source->SetClip(GetWorld().Slot<SoundBank>().Get(audio, settings.sound));
    }
    // Set at each Play only; a sound already playing does not follow a moving object.
    source->SetPosition(GetObject().Position2());
    source->Play();
}

void ObjectSound::Stop() {
    if (source) source->Stop();
}

bool ObjectSound::IsPlaying() const {
    return source && source->IsPlaying();
}

void ObjectSound::OnDisable() {
    // A one-shot is left to ring out.
    if (settings.loop) Stop();
}

void ObjectSound::PlayOnce(engine::Component& at, const std::string& sound, float volume) {
    if (sound.empty()) return;
    engine::Audio& audio = at.GetEngine().GetAudio();
    audio.PlayOneShot(at.GetWorld().Slot<SoundBank>().Get(audio, sound), volume, "Sounds");
}

}  // namespace Lumiro::Objects
