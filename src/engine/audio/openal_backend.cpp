// The OpenAL back end: a real device, or a loopback device that mixes only when asked so that sound
// follows the engine's clock. Every OpenAL call of the engine is in this file.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>

#include "engine/audio/audio_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace engine::audio_detail {
namespace {

// Shared by the clamp in SetGain and by AL_MAX_GAIN, so both limits agree.
constexpr float MaxSourceGain = 8.f;
constexpr int RenderPiece = 1024;  // Frames mixed between two refills of the streams.

ALenum FormatFor(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

VoiceState FromAl(ALint state) {
    switch (state) {
        case AL_PLAYING:
            return VoiceState::Playing;
        case AL_PAUSED:
            return VoiceState::Paused;
        case AL_STOPPED:
            return VoiceState::Stopped;
        default:
            return VoiceState::Initial;
    }
}

class OpenAlBackend;

/// A clip's sound buffer. Deleted with the clip, unless the device has closed first (which frees it).
class AlBuffer final : public ClipBinding {
public:
    // The id is also recorded in the owner's buffers set. Whichever goes first, clip or back end,
    // deletes the OpenAL buffer.
    AlBuffer(OpenAlBackend& owner_, ALuint id_);
    ~AlBuffer() override;
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    [[nodiscard]] ALuint Id() const { return id; }
    // The address alone is not enough: a clip can outlive its back end, and a later one may be
    // created at the same address. The life check rejects the stale id then.
    [[nodiscard]] bool BelongsTo(const OpenAlBackend& backend) const {
        return &owner == &backend && alive.Alive();
    }

private:
    OpenAlBackend& owner;
    LifeWatch alive;
    ALuint id;
};

// The part common to both kinds of voice. It owns the OpenAL source and shares the clip, which
// keeps the clip's buffer from being deleted while the source still uses it.
class AlVoice : public Voice {
public:
    AlVoice(OpenAlBackend& owner_, ALuint source_, std::shared_ptr<AudioClip> clip_);
    ~AlVoice() override;
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;

    void Pause() override { alSourcePause(source); }
    void SetGain(float gain) override { alSourcef(source, AL_GAIN, std::clamp(gain, 0.f, MaxSourceGain)); }
    void SetPitch(float pitch) override { alSourcef(source, AL_PITCH, std::clamp(pitch, 0.f, 10.f)); }
    void SetPan(float pan) override {
        // Relative to the listener on a unit circle in front: sideways by the pan. OpenAL's own distance
        // fall-off is off (roll-off 0); Audio computes the fall-off itself.
        pan = std::clamp(pan, -1.f, 1.f);
        // The clamp keeps the root real. A pan of 0.6 gives the point (0.6, 0, -0.8), always at
        // distance 1.
        alSource3f(source, AL_POSITION, pan, 0.f, -std::sqrt(1.f - pan * pan));
    }

protected:
    [[nodiscard]] ALint AlState() const {
        ALint state = AL_INITIAL;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
    OpenAlBackend& owner;
    ALuint source;
    std::shared_ptr<AudioClip> clip;
};

class AlStaticVoice final : public AlVoice {
public:
    AlStaticVoice(OpenAlBackend& owner_, ALuint source_, std::shared_ptr<AudioClip> clip_, ALuint buffer)
        : AlVoice(owner_, source_, std::move(clip_)) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    // Stop is final: OpenAL would restart a stopped source from the beginning, so ended blocks
    // that. A sound that runs out by itself leaves ended false and reads as stopped through
    // AlState.
    void Play() override {
        if (!ended) alSourcePlay(source);
    }
    void Stop() override {
        ended = true;
        alSourceStop(source);
    }
    [[nodiscard]] VoiceState State() const override {
        return ended ? VoiceState::Stopped : FromAl(AlState());
    }
    void SetLooping(bool looping) override { alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }
    [[nodiscard]] double Time() const override {
        ALint offset = 0;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        return double(offset) / clip->SampleRate();
    }
    void SetTime(double seconds) override {
        // The last frame at most: an offset at the very end is refused.
        const auto frame = static_cast<ALint>(
            std::clamp<double>(seconds * clip->SampleRate(), 0.0, double(clip->Frames() - 1)));
        // CreateVoice gives clips without frames a silent voice, so the upper limit is never
        // negative here. In a clip of 96000 frames at 48000 Hz, a request for 5 seconds lands on
        // frame 95999.
        alSourcei(source, AL_SAMPLE_OFFSET, frame);
    }

private:
    bool ended = false;
};

/// Decodes its clip a piece at a time into a short queue of buffers, refilled by Service.
class AlStreamVoice final : public AlVoice {
public:
    AlStreamVoice(OpenAlBackend& owner_, ALuint source_, std::shared_ptr<AudioClip> clip_,
                  std::vector<ALuint> buffers_, int chunkFrames_);
    ~AlStreamVoice() override;

    void Play() override {
        if (ended) return;
        wantPlaying = true;
        FillIdle();  // Looping is known by now.
        alSourcePlay(source);
    }
    void Pause() override {
        wantPlaying = false;
        alSourcePause(source);
    }
    void Stop() override {
        ended = true;
        wantPlaying = false;
        alSourceStop(source);
    }
    [[nodiscard]] VoiceState State() const override {
        if (ended) return VoiceState::Stopped;
        const ALint state = AlState();
        // Starved by a long frame: Service starts it again, so it still counts as playing.
        if (state == AL_STOPPED && wantPlaying && !atEnd) return VoiceState::Playing;
        return FromAl(state);
    }
    // Looping switched on after the decoder reached the end rewinds it, so the next refill
    // continues from the start behind the pieces still queued. If the seek fails, atEnd stays true
    // and the voice plays out.
    void SetLooping(bool looping_) override {
        looping = looping_;
        if (looping && atEnd) {
            atEnd = !decoder.Seek(0);
            decoded = 0;
        }
    }
    [[nodiscard]] double Time() const override {
        if (queue.empty() || clip->Frames() <= 0) return 0.0;
        ALint offset = 0;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        // OpenAL counts the offset from the front of the queue, so the start frame of that piece
        // is added. The modulo handles a piece that runs over the loop point: in a clip of 10000
        // frames, a piece from 8000 at offset 3000 is at frame 1000.
        return double((queue.front().startFrame + offset) % clip->Frames()) / clip->SampleRate();
    }
    void SetTime(double seconds) override;

    /// Takes back the pieces played and queues fresh ones.
    void Service();

private:
    // One queued buffer and the clip frame its first sample came from, which Time needs.
    struct Chunk {
        ALuint buffer;
        std::int64_t startFrame;
    };
    /// Decodes into idle buffers and queues them, until the file ends (when not looping).
    void FillIdle();
    // Returns false when there was nothing to decode; the buffer is then not queued and stays
    // idle.
    bool Fill(ALuint buffer);

    OggStreamDecoder decoder;
    // All buffers this voice owns. Each is either in idle or in queue, and queue keeps the same
    // order as the OpenAL source.
    std::vector<ALuint> buffers;
    std::vector<ALuint> idle;
    std::deque<Chunk> queue;
    // Room for one piece of interleaved samples.
    std::vector<std::int16_t> scratch;
    int chunkFrames;
    std::int64_t decoded = 0;  // Decoder position, in frames.
    bool looping = false;
    // The decoder has nothing more to give, though queued pieces may still be sounding. Only ended
    // means that the voice is over.
    bool atEnd = false;
    bool ended = false;
    // What the caller asked for. It tells a source that ran dry from one that was paused or
    // stopped on purpose.
    bool wantPlaying = false;
};

// Owns the device and context, makes the voices and keeps the streams fed. On a real device the
// mixing goes on by itself and Advance only refills; on a loopback device Advance also mixes the
// frames that the elapsed time is worth.
class OpenAlBackend final : public Backend {
public:
    OpenAlBackend(ALCdevice* device_, ALCcontext* context_, bool loopback_, const BackendSettings& settings_)
        : device(device_), context(context_), loopback(loopback_), settings(settings_) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
        alDopplerFactor(0.f);
        if (loopback) {
            renderSamples =
                reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
        }
        ALCint rate = settings.mixRate;
        // The device may run at another rate than the one asked for, and Advance must count frames
        // at the real one.
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
        mixRate = rate;
    }

    ~OpenAlBackend() override {
        // The life ends first, so that clips released later leave their buffers alone. The buffers
        // are deleted while the context is still current, and the context is released before it is
        // destroyed.
        life.End();
        alcMakeContextCurrent(context);
        for (ALuint id : buffers) alDeleteBuffers(1, &id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    // Picks a streaming or a static voice. When OpenAL cannot provide one, the caller gets a
    // silent voice that still keeps time, so game logic waiting for the sound to end goes on
    // working.
    std::unique_ptr<Voice> CreateVoice(const std::shared_ptr<AudioClip>& clip) override {
        if (!clip || clip->Frames() <= 0) return fallback.CreateVoice(clip);
        // Clears an error left by earlier calls, which would otherwise be blamed on alGenSources.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return Starved(clip, "no free source");
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
        // A source's default maximum gain is 1, which would cut off the louder gains that SetGain
        // lets through.
        alSourcef(source, AL_MAX_GAIN, MaxSourceGain);
        alSource3f(source, AL_POSITION, 0.f, 0.f, -1.f);

        if (clip->Streamed()) {
            // At least two buffers, so that one can be refilled while another sounds.
            std::vector<ALuint> chunkBuffers(static_cast<std::size_t>(std::max(settings.streamChunks, 2)));
            alGenBuffers(static_cast<ALsizei>(chunkBuffers.size()), chunkBuffers.data());
            if (alGetError() != AL_NO_ERROR) {
                alDeleteSources(1, &source);
                return Starved(clip, "no memory for stream buffers");
            }
            return std::make_unique<AlStreamVoice>(*this, source, clip, std::move(chunkBuffers),
                                                   std::max(settings.streamChunkFrames, 256));
        }
        const ALuint buffer = BufferFor(*clip);
        if (buffer == 0) {
            // No voice owns the source yet, so each failure path after alGenSources has to delete
            // it.
            alDeleteSources(1, &source);
            return Starved(clip, "the clip could not be uploaded");
        }
        return std::make_unique<AlStaticVoice>(*this, source, clip, buffer);
    }

    void Advance(float seconds, std::vector<float>* capture) override {
        // Voices that fell back to silence live in here and need the time on either kind of
        // device. They add nothing to the capture.
        fallback.Advance(seconds, nullptr);
        if (!loopback) {
            ServiceStreams();
            return;
        }
        // The fraction of a frame is carried over so that the mix does not drift from the clock.
        // At 44100 Hz, steps of 1/32 second are 1378.125 frames: seven calls mix 1378 and the
        // eighth 1379.
        frameRemainder += double(std::max(seconds, 0.f)) * mixRate;
        const auto frames = static_cast<int>(std::floor(frameRemainder));
        frameRemainder -= frames;
        if (capture) {
            Render(frames, *capture);
        } else {
            // The mix is thrown away, but it must still be made: on a loopback device the sounds
            // move on only when frames are rendered.
            scratch.clear();
            Render(frames, scratch);
        }
    }

    // Appends interleaved stereo to out, two floats a frame. The work is cut into pieces with a
    // refill before each, so that a long request does not run the streams dry: 2500 frames are
    // mixed as 1024, 1024 and 452.
    bool Render(int frames, std::vector<float>& out) override {
        if (!loopback || !renderSamples) return false;
        alcMakeContextCurrent(context);
        while (frames > 0) {
            ServiceStreams();
            const int piece = std::min(frames, RenderPiece);
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(piece) * 2);
            renderSamples(device, out.data() + at, piece);
            frames -= piece;
        }
        ServiceStreams();  // So that a stream which has just ended reads as stopped.
        return true;
    }

    [[nodiscard]] int MixRate() const override { return mixRate; }

    void ReleaseBuffer(ALuint id) {
        if (buffers.erase(id) == 0) return;
        alDeleteBuffers(1, &id);
    }
    [[nodiscard]] LifeWatch Watch() const { return life.Watch(); }

    // Not owned. Each stream voice adds itself when built and removes itself when destroyed.
    std::vector<AlStreamVoice*> streams;

private:
    // Uploads the clip on first use and hangs the buffer on it, so later voices of the same clip
    // share one upload. A binding from another or closed back end is replaced. Returns 0 when
    // OpenAL reports an error.
    ALuint BufferFor(AudioClip& clip) {
        if (auto* bound = dynamic_cast<AlBuffer*>(clip.Binding()); bound && bound->BelongsTo(*this))
            return bound->Id();
        ALuint id = 0;
        alGenBuffers(1, &id);
        const auto samples = clip.Samples();
        alBufferData(id, FormatFor(clip.Channels()), samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &id);
            return 0;
        }
        buffers.insert(id);
        clip.SetBinding(std::make_unique<AlBuffer>(*this, id));
        return id;
    }

    // Warns once per back end, since a shortage of sources would otherwise fill the log.
    std::unique_ptr<Voice> Starved(const std::shared_ptr<AudioClip>& clip, const char* why) {
        if (!warnedStarved) {
            Log::Warning("Sound \"{}\" plays silently: {}.", clip->Name(), why);
            warnedStarved = true;
        }
        return fallback.CreateVoice(clip);
    }

    void ServiceStreams() {
        for (AlStreamVoice* stream : streams) stream->Service();
    }

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    BackendSettings settings;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    int mixRate = 48000;
    // Time not yet mixed, as a fraction of a frame from 0 up to but not including 1.
    double frameRemainder = 0.0;
    std::vector<float> scratch;
    std::unordered_set<ALuint> buffers;
    SilentBackend fallback;
    LifeToken life;
    bool warnedStarved = false;
};

AlBuffer::AlBuffer(OpenAlBackend& owner_, ALuint id_) : owner(owner_), alive(owner_.Watch()), id(id_) {}

AlBuffer::~AlBuffer() {
    // The owner may be gone by now, so the reference is used only while the watch says it is
    // alive.
    if (alive.Alive()) owner.ReleaseBuffer(id);
}

AlVoice::AlVoice(OpenAlBackend& owner_, ALuint source_, std::shared_ptr<AudioClip> clip_)
    : owner(owner_), source(source_), clip(std::move(clip_)) {}

// The buffer is detached before the clip member is released: that may be the clip's last
// reference, and OpenAL refuses to delete a buffer still attached to a source.
AlVoice::~AlVoice() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

AlStreamVoice::AlStreamVoice(OpenAlBackend& owner_, ALuint source_, std::shared_ptr<AudioClip> clip_,
                             std::vector<ALuint> buffers_, int chunkFrames_)
    : AlVoice(owner_, source_, std::move(clip_)), buffers(std::move(buffers_)), chunkFrames(chunkFrames_) {
    std::string error;
    if (!decoder.Open(clip->OggFile(), error)) {
        Log::Error("Music \"{}\" cannot be streamed: {}.", clip->Name(), error);
        // With nothing to decode the queue stays empty, and the first Service after Play ends the
        // voice.
        atEnd = true;
    }
    scratch.resize(static_cast<std::size_t>(chunkFrames) * std::max(clip->Channels(), 1));
    // Nothing is decoded yet. The first pieces are queued by Play or SetTime.
    idle = buffers;
    owner.streams.push_back(this);
}

// Runs before the base destructor, so the queue is detached here to let the buffers be deleted.
// The base then deletes the source.
AlStreamVoice::~AlStreamVoice() {
    std::erase(owner.streams, this);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void AlStreamVoice::FillIdle() {
    while (!idle.empty() && Fill(idle.back())) idle.pop_back();
}

bool AlStreamVoice::Fill(ALuint buffer) {
    if (atEnd) return false;
    const std::int64_t start = decoded;
    const int channels = decoder.Channels();
    int frames = 0;
    // A short read counts as the end of the file. When looping, the piece is topped up from the
    // start so that no gap is heard: with 1000 frames left and pieces of 4096, the other 3096 come
    // from the beginning. A file that yields no frames even from its start ends the stream instead
    // of looping forever.
    while (frames < chunkFrames) {
        const int got = decoder.Read(scratch.data() + static_cast<std::ptrdiff_t>(frames) * channels,
                                     chunkFrames - frames);
        frames += got;
        decoded += got;
        if (frames == chunkFrames) break;
        // The end of the file: go round again when looping, else this is the last piece.
        if (!looping || (got == 0 && decoded == 0) || !decoder.Seek(0)) {
            atEnd = true;
            break;
        }
        decoded = 0;
    }
    // The file ended exactly at the end of the previous piece.
    if (frames == 0) return false;
    alBufferData(buffer, FormatFor(channels), scratch.data(),
                 static_cast<ALsizei>(static_cast<std::size_t>(frames) * channels * sizeof(std::int16_t)),
                 decoder.SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    queue.push_back({buffer, start});
    return true;
}

// Must run more often than the queue takes to play out. The pieces played are taken back first, so
// that a source which ran dry restarts on fresh sound and does not repeat old pieces.
void AlStreamVoice::Service() {
    if (ended) return;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !queue.empty()) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // OpenAL hands buffers back oldest first, so the front entry is the matching one.
        queue.pop_front();
        idle.push_back(buffer);
    }
    FillIdle();
    if (wantPlaying && AlState() == AL_STOPPED) {
        // Still empty after FillIdle means that the decoder is done and the last piece has played.
        // Otherwise the source merely ran dry and is started again.
        if (queue.empty()) {
            ended = true;
        } else {
            alSourcePlay(source);
        }
    }
}

void AlStreamVoice::SetTime(double seconds) {
    if (ended) return;
    const bool wasPlaying = wantPlaying;
    // Queued buffers can be released only from a source that is not playing.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // Unqueues everything.
    queue.clear();
    idle = buffers;
    const auto frame = static_cast<std::int64_t>(
        std::clamp<double>(seconds * clip->SampleRate(), 0.0, double(clip->Frames())));
    // Unlike in a static voice the very end is allowed: a looping stream goes on from frame 0, and
    // any other has nothing left to queue.
    atEnd = !decoder.Seek(frame);
    decoded = frame;
    FillIdle();
    if (wasPlaying) alSourcePlay(source);
}

}  // namespace

// Returns null when no device or context can be had. On success the back end owns both and closes
// them.
std::unique_ptr<Backend> OpenDeviceBackend(const BackendSettings& settings) {
    ALCdevice* device = alcOpenDevice(settings.deviceName.empty() ? nullptr : settings.deviceName.c_str());
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, false, settings);
}

std::unique_ptr<Backend> OpenLoopbackBackend(const BackendSettings& settings) {
    // Asked of the null device, because no loopback device is open yet.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!openLoopback) return nullptr;
    ALCdevice* device = openLoopback(nullptr);
    if (!device) return nullptr;
    // Pairs of name and value. Stereo floats are what Render makes room for.
    std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   settings.mixRate};
    // Plain stereo panning, so that a test hears the same mix on every set-up.
    if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF")) {
        attributes.push_back(ALC_HRTF_SOFT);
        attributes.push_back(ALC_FALSE);
    }
    // The list must end with a zero.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, true, settings);
}

}  // namespace engine::audio_detail
