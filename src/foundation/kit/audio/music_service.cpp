/*
 * Plays music on two looping sources that trade slots at each accepted request, so slot 0 has the
 * current piece and slot 1 the one before. InitializeAsync must have run first, as it makes the
 * sources that Source hands out. PlayMainMusic then either starts FadeOutInAsync over both slots
 * or, with nothing to fade from, stops slot 1 and plays at the service volume. isFading links the
 * two methods and decides which way a request goes.
 */
#include "foundation/kit/audio/music_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "foundation/kit/audio/audio_data.h"

namespace Brindle {

MusicService::MusicService(engine::Engine& engine) : MusicService(engine, Settings{}) {}

MusicService::MusicService(engine::Engine& engine, Settings settings, std::string name)
    : Service(std::move(name)),
      engine(engine),
      volume(settings.volume),
      fadeDuration(settings.fadeDuration),
      group(std::move(settings.group)) {}

MusicService::~MusicService() = default;

engine::Task<> MusicService::InitializeAsync() {
    engine::Task<> base = Service::InitializeAsync();
    co_await base;
    mute = engine.GetPreferences().GetInt(MuteKey, 0) != 0;
    engine::World& world = engine.GetWorld();
    engine::Object& container = world.ActiveScene().CreateObject("[MusicService] Container");
    world.KeepAcrossScenes(container);
    musicContainer = container;
    for (auto& source : audioSources) {
        source = std::make_unique<engine::AudioSource>(engine.GetAudio());
        source->SetGroup(group);
        SetUpSource(*source);
    }
    initialized = true;
    co_await engine::NextFrame();
}

engine::AudioSource& MusicService::Source(int slot) const {
    const auto& source = audioSources.at(static_cast<size_t>(slot));
    // A slot other than 0 or 1 has already thrown std::out_of_range in at().
    if (!source) throw std::logic_error("MusicService used before it started");
    return *source;
}

void MusicService::SetUpSource(engine::AudioSource& source) const {
    source.SetLoop(true);
    source.SetVolume(volume);
    source.SetMute(mute);
}

void MusicService::PlayMainMusic(const std::shared_ptr<AudioData>& audioData) {
    if (!audioData) return;
    bool wasFading = isFading;
    if (wasFading) {
        // The running fade would otherwise fade the new piece out: it ends here, and the new piece
        // starts at full volume below.
        fade.Stop();
        // A stopped fade never reaches its own last line, which clears this flag.
        isFading = false;
    }
    // Slot 0 now holds the source that was idle or fading out, slot 1 the piece heard until now.
    std::swap(audioSources[0], audioSources[1]);
    engine::AudioSource& current = Source(0);
    engine::AudioSource& previous = Source(1);
    current.SetClip(audioData->clip);
    current.Play();
    if (previous.IsPlaying() && !wasFading) {
        fade =
            engine.GetScheduler().Start(life, FadeOutInAsync(previous, current, fadeDuration), "music fade");
    } else {
        previous.Stop();
        // A finished fade leaves its outgoing source at volume 0, so a source coming back into use
        // needs its volume restored.
        current.SetVolume(volume);
    }
}

engine::Task<> MusicService::FadeOutInAsync(engine::AudioSource& from, engine::AudioSource& to,
                                            float duration) {
    isFading = true;
    float start = from.Volume();
    to.Play();
    float t = 0.f;
    while (t <= duration) {
        // With start 1 and duration 0.5, t = 0.125 gives k = 0.25: from plays at 0.75, to at 0.25.
        // The duration must be above 0, as the first pass divides by it.
        float k = std::clamp(t / duration, 0.f, 1.f);
        from.SetVolume(start * (1.f - k));
        to.SetVolume(start * k);
        co_await engine::NextFrame();
        t += engine.GetTime().deltaTime;
    }
    // The last pass can end short of k = 1, so the exact end volumes are set here.
    from.SetVolume(0.f);
    from.Stop();
    to.SetVolume(start);
    isFading = false;
}

void MusicService::StopMainMusic() {
    Source(0).Stop();
    Source(1).Stop();
}

void MusicService::SetMute(bool value) {
    mute = value;
    SetUpSource(Source(0));
    SetUpSource(Source(1));
    engine::Preferences& preferences = engine.GetPreferences();
    preferences.SetInt(MuteKey, mute ? 1 : 0);
    (void)preferences.Save();
}

}  // namespace Brindle
