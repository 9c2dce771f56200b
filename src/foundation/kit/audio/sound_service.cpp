/*
 * Plays sounds on a fixed pool of CHANNELS sources made by InitializeAsync; until that has run the
 * pool is empty and requests come to nothing. PlaySound takes an idle source from
 * RequestSoundEntity, sets it up through SetUpSource and stamps nextTime on it, the mark that
 * later requests for the same clip are checked against. A request that finds no idle source, or
 * comes too soon, is dropped and returns nullptr, not queued.
 */
#include "foundation/kit/audio/sound_service.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "foundation/kit/audio/audio_data.h"

namespace Brindle {

SoundService::SoundService(engine::Engine& engine) : SoundService(engine, Settings{}) {}

SoundService::SoundService(engine::Engine& engine, Settings settings, std::string name)
    : Service(std::move(name)), engine(engine), volume(settings.volume), group(std::move(settings.group)) {}

SoundService::~SoundService() = default;

engine::Task<> SoundService::InitializeAsync() {
    engine::Task<> base = Service::InitializeAsync();
    co_await base;
    mute = engine.GetPreferences().GetInt(MuteKey, 0) != 0;
    engine::World& world = engine.GetWorld();
    engine::Object& container = world.ActiveScene().CreateObject("[SoundService] Container");
    world.KeepAcrossScenes(container);
    soundsContainer = container;
    for (int i = 0; i < CHANNELS; ++i) {
        auto entity = std::make_unique<SoundEntity>();
        entity->source = std::make_unique<engine::AudioSource>(engine.GetAudio());
        entity->source->SetGroup(group);
        SetUpSource(*entity->source, nullptr);
        soundEntities.push_back(std::move(entity));
    }
    initialized = true;
    co_await engine::NextFrame();
}

void SoundService::SetUpSource(engine::AudioSource& source, const AudioData* data) {
    source.SetLoop(data ? data->loop : false);
    // With data, each call draws a new factor: service volume 0.5, data volume 0.8 and
    // randomVolume 0.2 give 0.32 to 0.4.
    source.SetVolume(volume * (data ? data->RandomizedVolume(engine.GetRandom()) : 1.f));
    source.SetMute(mute);
}

SoundService::SoundEntity* SoundService::RequestSoundEntity(const AudioData& sound) {
    SoundEntity* candidate = nullptr;
    for (const auto& entity : soundEntities) {
        if (!entity->source->IsPlaying()) {
            candidate = entity.get();
            break;
        }
    }
    if (!candidate) {
        engine::Log::Warning("No free audio source found.");
        return nullptr;
    }
    auto now = static_cast<float>(engine.GetTime().time);
    // Only a source still playing the clip holds it back, until the time stamped at its start:
    // begun at 10.0 with sameTime 0.2, the clip is refused at 10.1 and accepted at 10.3. Once it
    // has ended, it may start again at once.
    for (const auto& entity : soundEntities) {
        const engine::AudioSource& source = *entity->source;
        if (source.IsPlaying() && source.Clip() == sound.clip && now < entity->nextTime) return nullptr;
    }
    return candidate;
}

SoundService::SoundEntity* SoundService::PlaySound(const AudioData* audioData) {
    if (!audioData) return nullptr;
    SoundEntity* entity = RequestSoundEntity(*audioData);
    if (!entity) return nullptr;
    engine::AudioSource& source = *entity->source;
    SetUpSource(source, audioData);
    entity->nextTime = static_cast<float>(engine.GetTime().time) + audioData->sameTime;
    source.SetClip(audioData->clip);
    source.SetLoop(audioData->loop);
    source.Play();
    return entity;
}

// The entity stands for a source, not for one playback: after its sound ends, PlaySound may hand
// out the same pointer for another.
void SoundService::StopSound(SoundEntity* entity) {
    if (entity) entity->source->Stop();
}

void SoundService::SetMute(bool value) {
    // Stored before the loop, because SetUpSource reads the member.
    mute = value;
    for (const auto& entity : soundEntities) SetUpSource(*entity->source, nullptr);
    engine::Preferences& preferences = engine.GetPreferences();
    preferences.SetInt(MuteKey, mute ? 1 : 0);
    (void)preferences.Save();
}

}  // namespace Brindle
