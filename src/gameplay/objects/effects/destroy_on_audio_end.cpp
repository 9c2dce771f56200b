/*
 * Ties an object's lifetime to one sound: a routine begun at start watches the source that Play
 * triggers, then destroys the object.
 */
#include "gameplay/objects/effects/destroy_on_audio_end.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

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
    // Playback must be seen to begin first, or a sound not yet started would count as finished.
    co_await engine::WaitUntil([this] { return audio->IsPlaying(); });
    co_await engine::WaitWhile([this] { return audio->IsPlaying(); });
    GetObject().Destroy();
}

}  // namespace Lumiro
