/*
 * Owns the sound output, mixer and clip cache, and drives the voices of registered sources through
 * a list of raw pointers. The constructor falls back to a silent back end, so later methods use it
 * without a null check. Changes to the mixer or the listener end in RefreshAllGains, which has
 * each registered source apply its values again. Update is the per-frame step: clock, mixer and
 * fades move first, then the back end, and last the sources let go of ended voices. The cache
 * holds weak references, so callers decide how long a clip lives.
 */
#include "engine/audio/audio.h"

#include "engine/core/ascii.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source_core.h"
#include "engine/core/log.h"
#include "engine/core/mapped_file.h"

namespace engine {

Audio::Audio(AudioSettings settings_) : settings(std::move(settings_)) {
    audio_detail::BackendSettings backendSettings;
    backendSettings.mixRate = settings.loopbackRate;
    backendSettings.streamChunkFrames = settings.streamChunkFrames;
    backendSettings.streamChunks = settings.streamChunks;
    backendSettings.deviceName = settings.deviceName;

    if (settings.output == AudioOutput::Device) {
        backend = audio_detail::OpenDeviceBackend(backendSettings);
        if (backend) {
            output = AudioOutput::Device;
        } else {
            Log::Info("No sound device could be opened: the game runs without sound.");
        }
    } else if (settings.output == AudioOutput::Loopback) {
        backend = audio_detail::OpenLoopbackBackend(backendSettings);
        if (backend) {
            output = AudioOutput::Loopback;
        } else {
            Log::Warning("The sound library has no loopback device: sound runs silently.");
        }
    }
    // Reached both when Silent was asked for and when the wanted output failed to open, so
    // `output` tells what is really running.
    if (!backend) {
        output = AudioOutput::Silent;
        backend = audio_detail::MakeSilentBackend();
    }
    for (const MixerGroupSpec& group : settings.groups) mixer.AddGroup(group.name, group.parent);
    for (const MixerSnapshotSpec& snapshot : settings.snapshots)
        mixer.AddSnapshot(snapshot.name, snapshot.volumesDb);
    // Set last, so that adding groups and snapshots cannot call back during set-up. Capturing
    // `this` holds because Audio can be neither copied nor moved.
    mixer.SetOnChanged([this] { RefreshAllGains(); });
}

// The one-shot sources go first, while the list and the back end still exist. Sources owned
// elsewhere may outlive this object, so their voices are dropped and their back pointer is nulled.
// The back end goes last, after the voices it made.
Audio::~Audio() {
    oneShotSources.clear();
    for (audio_detail::SourceCore* source : sources) {
        source->DropVoices();
        source->audio = nullptr;
    }
    sources.clear();
    backend.reset();
}

// The list does not own the source, so the source must be unregistered before it is destroyed.
void Audio::Register(audio_detail::SourceCore* source) {
    sources.push_back(source);
}

void Audio::Unregister(audio_detail::SourceCore* source) {
    source->DropVoices();
    std::erase(sources, source);
}

void Audio::RefreshAllGains() {
    for (audio_detail::SourceCore* source : sources) source->ApplyAll();
}

// The suffix gives the decoded and the streamed form of one name separate entries. Expired entries
// are swept on each miss, before the new clip is read. A failed load is not stored, so the next
// call tries the disk again.
std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view name, ClipLoad load) {
    std::string key(name);
    if (load == ClipLoad::Stream) key += "\n(stream)";
    if (auto found = cache.find(key); found != cache.end()) {
        if (auto clip = found->second.lock()) return clip;
    }
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    auto clip = ReadClip(std::string(name), load);
    if (clip) cache[key] = clip;
    return clip;
}

std::shared_ptr<AudioClip> Audio::ReadClip(const std::string& name, ClipLoad load) {
    std::filesystem::path path = settings.assetsRoot / name;
    if (!path.has_extension()) {
        // The ending is appended to the name, and .wav wins when both files exist. The error_code
        // overload keeps exists() from throwing, so a failed check counts as missing.
        std::filesystem::path wav = path, ogg = path;
        wav += ".wav";
        ogg += ".ogg";
        std::error_code ignored;
        if (std::filesystem::exists(wav, ignored)) {
            path = wav;
        } else if (std::filesystem::exists(ogg, ignored)) {
            path = ogg;
        } else {
            Log::Error("Sound \"{}\" is missing: neither {} nor {} exists.", name, wav.string(),
                       ogg.string());
            return nullptr;
        }
    }
    // Mapped rather than read: a streamed clip keeps the file and reads it as it plays, and a decoded
    // one drops it once decoded.
    MappedFile file;
    if (!file.Open(path)) {
        Log::Error("Sound \"{}\" cannot be read from {}: check that the file exists.", name, path.string());
        return nullptr;
    }
    std::span<const std::uint8_t> bytes = file.Bytes();
    const std::string extension = AsciiLower(path.extension().string());
    std::string error;
    PcmData pcm;
    // A decoder that fails fills `error` and falls through to the shared message at the end. WAV
    // ignores `load` and is decoded whole.
    if (extension == ".wav") {
        if (DecodeWav(bytes, pcm, error)) return std::make_shared<AudioClip>(name, std::move(pcm));
    } else if (extension == ".ogg") {
        if (load == ClipLoad::Stream) {
            // The probe checks the file and supplies its format. The values are copied out before
            // the mapping moves into the clip, which then owns it.
            OggStreamDecoder probe;
            if (probe.Open(bytes, error)) {
                const int channels = probe.Channels(), rate = probe.SampleRate();
                const std::int64_t frames = probe.Frames();
                return std::make_shared<AudioClip>(name, std::move(file), channels, rate, frames);
            }
        } else if (DecodeOgg(bytes, pcm, error)) {
            return std::make_shared<AudioClip>(name, std::move(pcm));
        }
    } else {
        error = "only .wav and .ogg files are played";
    }
    Log::Error("Sound \"{}\" in {} is refused: {}.", name, path.string(), error);
    return nullptr;
}

std::shared_ptr<AudioClip> Audio::CreateClip(std::string name, std::span<const float> samples, int channels,
                                             int sampleRate) {
    // The channel test comes first, so the remainder is never taken by zero. Five samples in
    // stereo are refused as a broken frame; an empty span passes.
    if (channels < 1 || channels > 2 || sampleRate <= 0 ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error(
            "Sound \"{}\" is refused: {} samples, {} channels at {} Hz (mono or stereo, whole frames).", name,
            samples.size(), channels, sampleRate);
        return nullptr;
    }
    PcmData pcm;
    pcm.channels = channels;
    pcm.sampleRate = sampleRate;
    pcm.samples.reserve(samples.size());
    for (float s : samples) {
        // Clamping first keeps the product inside 16 bits: 2.0 becomes 32767, -1.0 becomes -32767,
        // and 0.5 gives 16383 because the cast truncates.
        pcm.samples.push_back(static_cast<std::int16_t>(std::clamp(s, -1.f, 1.f) * 32767.f));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

std::size_t Audio::CachedClipCount() const {
    return static_cast<std::size_t>(
        std::count_if(cache.begin(), cache.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

// Keeps one source per mixer group, indexed by group id and made on first use. Id 2 on an empty
// list grows it to three slots and leaves the first two null. An unknown group falls back to
// Master.
void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, std::string_view group) {
    if (!clip) return;
    MixerGroupId id = group.empty() ? mixer.Find("Sounds") : mixer.Find(group);
    if (id == NoGroup) id = MasterGroup;
    const auto slot = static_cast<std::size_t>(id);
    if (oneShotSources.size() <= slot) oneShotSources.resize(slot + 1);
    if (!oneShotSources[slot]) {
        AudioSource::Settings sourceSettings;
        sourceSettings.group = mixer.GroupName(id);
        oneShotSources[slot] = std::make_unique<AudioSource>(*this, std::move(sourceSettings));
    }
    oneShotSources[slot]->PlayOneShot(clip, volume);
}

void Audio::SetListenerPosition(glm::vec2 position) {
    listenerPosition = position;
    RefreshAllGains();
}

void Audio::SetListenerVolume(float volume) {
    listenerVolume = std::max(volume, 0.f);
    RefreshAllGains();
}

void Audio::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    for (audio_detail::SourceCore* source : sources) {
        if (paused) {
            source->PauseVoices();
        } else if (!source->paused) {
            // A source that was paused on its own stays paused when the whole engine resumes.
            source->ResumeVoices();
        }
    }
}

// Negative time counts as zero. While paused, source fades stand still, but the clock and mixer go
// on. Gains are stepped before Advance so that this frame's sound uses them, and Reap follows it
// to catch voices that ended in this step.
void Audio::Update(float unscaledDeltaSeconds) {
    const float dt = std::max(unscaledDeltaSeconds, 0.f);
    clock += dt;
    mixer.Update(dt);
    if (!paused) {
        for (audio_detail::SourceCore* source : sources) source->StepFade(dt);
    }
    backend->Advance(dt, capturing ? &captured : nullptr);
    for (audio_detail::SourceCore* source : sources) source->Reap();
}

std::vector<float> Audio::RenderMix(int frames) {
    std::vector<float> mix;
    // Rejecting negative counts here also keeps the cast below from wrapping to a huge size.
    if (output != AudioOutput::Loopback || frames <= 0) return mix;
    mix.reserve(static_cast<std::size_t>(frames) * 2);
    backend->Render(frames, mix);
    return mix;
}

void Audio::SetCaptureMix(bool capture) {
    // Turning capture off discards whatever has not been taken yet.
    capturing = capture && output == AudioOutput::Loopback;
    if (!capturing) captured.clear();
}

std::vector<float> Audio::TakeCapturedMix() {
    // Hands over the buffer and leaves an empty one, so each call returns just what was mixed
    // since the last.
    return std::exchange(captured, {});
}

int Audio::MixRate() const {
    return output == AudioOutput::Silent ? 0 : backend->MixRate();
}

}  // namespace engine
