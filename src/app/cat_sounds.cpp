#include "app/cat_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/movement/character_movement.h"

namespace app {

CatSounds::CatSounds() = default;
CatSounds::CatSounds(Settings settings) : settings(settings) {}
CatSounds::~CatSounds() = default;

std::unique_ptr<engine::AudioSource> CatSounds::MakeSource(const char* clip, float volume) {
    engine::Audio& audio = GetEngine().GetAudio();
    auto loaded = audio.LoadClip(clip);
    if (!loaded) return nullptr;
    engine::AudioSource::Settings s;
    s.volume = volume;
    s.group = "Sounds";
    auto source = std::make_unique<engine::AudioSource>(audio, s);
    source->SetClip(std::move(loaded));
    return source;
}

void CatSounds::OnCreate() {
    run = MakeSource("sfx/run", settings.runVolume);
    jump = MakeSource("sfx/jump", settings.jumpVolume);
    death = MakeSource("sfx/death", settings.deathVolume);
    if (auto* movement = GetObject().Get<Lumiro::Character::CharacterMovement>())
        movement->SetSounds({.run = run.get(), .jump = jump.get()});
    if (auto* dying = GetObject().Get<Lumiro::Entities::Death>()) dying->SetAudioSource(death.get());
}

}  // namespace app
