// The clip cache, the silent output and the distance fall-off.

#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_test_support.h"
#include "engine/audio/music_player.h"

namespace engine {
namespace {

using audio_test::Sine;
using audio_test::TempDir;

TEST(AudioClips, LoadedClipsAreCachedByNameAndLetGoWhenUnused) {
    Log log;
    TempDir dir;
    // 0.25 s at 8000 Hz is exactly 2000 frames, which is why the duration below can be compared as
    // an exact double.
    dir.Write("sfx/coin.wav",
              audio_test::WavBytes(1, 1, 8000, 16, audio_test::Pcm16Bytes(Sine(440.f, 0.25f, 8000))));
    std::filesystem::copy(audio_test::FixtureDir() / "tone_440.ogg", dir.path / "music.ogg");
    // Declared after the folder and therefore destroyed before it, so the files outlive the Audio
    // that reads them.
    Audio audio({.output = AudioOutput::Silent, .assetsRoot = dir.path});

    auto coin = audio.LoadClip("sfx/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Name(), "sfx/coin");
    EXPECT_DOUBLE_EQ(coin->Duration(), 0.25);
    // Compares shared pointers: the second load must return the same object, not an equal copy.
    EXPECT_EQ(audio.LoadClip("sfx/coin"), coin);
    auto music = audio.LoadClip("music.ogg", ClipLoad::Stream);
    ASSERT_TRUE(music);
    EXPECT_NE(audio.LoadClip("music.ogg"), music);  // Decoded and streamed are kept apart.
    // Two, not three: the decoded music above was a temporary, and the cache does not keep a clip
    // alive by itself. Left are the coin and the streamed music.
    EXPECT_EQ(audio.CachedClipCount(), 2u);

    const AudioClip* first = coin.get();
    {
        AudioSource source(audio);
        source.SetClip(coin);
        coin.reset();
        EXPECT_EQ(audio.CachedClipCount(), 2u);  // The source still holds it.
    }
    // The source held the last reference to the coin, so only the streamed music is counted.
    EXPECT_EQ(audio.CachedClipCount(), 1u);
    // Loading again after the clip was let go must read the file anew and not find a dead entry.
    coin = audio.LoadClip("sfx/coin");
    ASSERT_TRUE(coin);
    (void)first;
    EXPECT_EQ(log.Count(LogKind::Error), 0u);

    EXPECT_FALSE(audio.LoadClip("sfx/missing"));
    dir.Write("sfx/broken.ogg", std::vector<std::uint8_t>(64, 1));
    EXPECT_FALSE(audio.LoadClip("sfx/broken"));
    // One error for each failed load, the missing file and the unreadable one. The count was 0
    // before them.
    EXPECT_EQ(log.Count(LogKind::Error), 2u);
}

TEST(AudioSilent, SoundsPlayAndEndOnTimeByTheEnginesClock) {
    Log log;
    Audio audio({.output = AudioOutput::Silent});
    const auto clip = audio.CreateClip("blip", Sine(440.f, 0.5f, 8000), 1, 8000);
    AudioSource source(audio);
    source.PlayOneShot(clip);
    int frames = 0;
    while (source.IsPlaying() && frames < 100) {
        audio.Update(0.05f);
        ++frames;
    }
    // 0.5 s in steps of 0.05 s. The silent output has no device to wait for, so time moves only
    // through Update.
    EXPECT_EQ(frames, 10);

    source.SetClip(clip);
    source.SetLoop(true);
    source.SetPitch(0.5f);
    source.Play();
    for (int i = 0; i < 25; ++i) audio.Update(0.1f);  // 2.5 s at half speed: 1.25 s of a 0.5 s loop.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);
    audio.SetPaused(true);
    audio.Update(1.f);
    EXPECT_NEAR(source.Time(), 0.25, 1e-6);
    audio.SetPaused(false);

    MusicPlayer music(audio);
    music.Play(clip, 0.5f);
    // Playing the clip that is already current still starts a cross-fade, with the same clip on
    // both sources.
    music.Play(clip, 0.5f);
    EXPECT_TRUE(music.IsCrossFading());
    // One step longer than the whole fade must finish it and not overshoot. It is also longer than
    // the 0.5 s clip, so the music has to loop to be playing still.
    audio.Update(0.6f);
    EXPECT_FALSE(music.IsCrossFading());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.Source(1).IsPlaying());
    // The source that faded in must end at full volume, without a remainder from the oversized
    // step.
    EXPECT_FLOAT_EQ(music.Source(0).Volume(), 1.f);
    EXPECT_EQ(log.Count(LogKind::Error) + log.Count(LogKind::Warning), 0u);
}

TEST(AudioSilent, WithoutASoundCardTheDeviceOutputFallsBackQuietly) {
    Log log;
    Audio audio;
    // The fallback can only be seen where no device opens, so elsewhere the test is skipped, not
    // failed.
    if (audio.Output() == AudioOutput::Device) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(audio.Output(), AudioOutput::Silent);
    AudioSource source(audio);
    source.PlayOneShot(audio.CreateClip("blip", Sine(440.f, 0.1f, 8000), 1, 8000));
    EXPECT_TRUE(source.IsPlaying());
    audio.Update(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    // The silent output keeps time but mixes nothing, so there are no samples to hand out.
    EXPECT_TRUE(audio.RenderMix(100).empty());
    EXPECT_EQ(log.Count(LogKind::Error) + log.Count(LogKind::Warning), 0u);
}

TEST(AudioSpatial, DistanceGainFollowsTheRolloff) {
    const SpatialSettings linear{
        .enabled = true, .minDistance = 2.f, .maxDistance = 10.f, .rolloff = Rolloff::Linear};
    const SpatialSettings inverse{
        .enabled = true, .minDistance = 2.f, .maxDistance = 10.f, .rolloff = Rolloff::Inverse};
    struct Case {
        const SpatialSettings* spatial;
        float distance;
        float gain;
    };
    // Linear at 6 is (10 - 6) / (10 - 2) = 0.5. Inverse is minDistance / distance, so 4 gives 2 /
    // 4 = 0.5. Nearer than minDistance both stay at 1.
    const Case cases[] = {
        {&linear, 0.f, 1.f},    {&linear, 2.f, 1.f},     {&linear, 6.f, 0.5f},  {&linear, 10.f, 0.f},
        {&linear, 50.f, 0.f},   {&inverse, 1.f, 1.f},    {&inverse, 4.f, 0.5f}, {&inverse, 8.f, 0.25f},
        {&inverse, 10.f, 0.2f}, {&inverse, 100.f, 0.2f},  // Held from maxDistance on.
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DistanceGain(*c.spatial, c.distance), c.gain, 1e-6)
            << (c.spatial == &linear ? "linear " : "inverse ") << c.distance;
    }
    // Default settings are not spatial, so distance has no effect.
    EXPECT_EQ(DistanceGain(SpatialSettings{}, 1000.f), 1.f);
}

TEST(AudioMixerGroups, VolumesByNameOrExposedParameter) {
    Log log;
    AudioMixer mixer;
    mixer.AddGroup("Sounds");
    mixer.AddGroup("GameplaySounds", "Sounds");
    mixer.ExposeVolume("GameplaySoundsVolume", "GameplaySounds");
    // Set through the exposed parameter and read back through the group's own name: both must
    // reach the same volume.
    EXPECT_TRUE(mixer.SetVolumeDb("GameplaySoundsVolume", -6.f));
    EXPECT_EQ(mixer.GetVolumeDb("GameplaySounds"), -6.f);
    mixer.SetVolumeDb("Sounds", -6.f);
    // A group's gain includes its parent's: -6 and -6 dB make -12 dB, about 0.251.
    EXPECT_NEAR(mixer.Gain(mixer.Find("GameplaySounds")), std::pow(10.f, -12.f / 20.f), 1e-5);
    // Volumes below SilentDecibels are raised to it, and at that floor the gain is exactly 0, for
    // the child group too.
    mixer.SetVolumeDb("Sounds", -200.f);
    EXPECT_EQ(mixer.GetVolumeDb("Sounds"), SilentDecibels);
    EXPECT_EQ(mixer.Gain(mixer.Find("GameplaySounds")), 0.f);
    EXPECT_FALSE(mixer.SetVolumeDb("Nothing", 0.f));
    EXPECT_FALSE(mixer.GetVolumeDb("Nothing"));
    // One warning in total for the two lookups of an unknown name above.
    EXPECT_EQ(log.Count(LogKind::Warning), 1u);
}

}  // namespace
}  // namespace engine
