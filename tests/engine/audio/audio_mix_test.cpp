// What the loopback mix sounds like: each test reads the samples the engine really mixed.

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_test_support.h"
#include "engine/audio/music_player.h"

namespace engine {
namespace {

using audio_test::LoopbackTest;
using audio_test::Rms;
using audio_test::ToneLevel;

using AudioMix = LoopbackTest;

TEST_F(AudioMix, MutedAndSilentGroupsMixExactSilenceWhileTheSourceKeepsPlaying) {
    // The clip lasts 0.5 s and the runs below add up to more than that, so it has to loop to
    // remain audible at the end.
    AudioSource source(audio, {.loop = true, .group = "Sounds"});
    source.SetClip(Tone(440.f, 0.5f));
    source.Play();
    EXPECT_GT(Rms(Run(0.2f)), 0.1);

    source.SetMute(true);
    EXPECT_EQ(Rms(Run(0.2f), 800), 0.0);  // The first frame may still carry the ramp down.
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    // Silence is now made in the group and then in the listener, with the source itself unmuted.
    // Each one is restored before the next is tried, so that a zero has a single cause.
    audio.Mixer().SetVolumeDb("Sounds", SilentDecibels);
    EXPECT_EQ(Rms(Run(0.2f), 800), 0.0);
    audio.Mixer().SetVolumeDb("Sounds", 0.f);
    audio.SetListenerVolume(0.f);
    EXPECT_EQ(Rms(Run(0.2f), 800), 0.0);
    audio.SetListenerVolume(1.f);
    EXPECT_GT(Rms(Run(0.2f), 800), 0.1);
}

TEST_F(AudioMix, GroupVolumeInDecibelsScalesTheRms) {
    AudioSource source(audio, {.loop = true, .group = "Music"});
    // A quarter of full scale leaves headroom: the +6 dB step below roughly doubles it to 0.5,
    // well short of clipping, which would spoil the ratio.
    source.SetClip(Tone(440.f, 1.f, 0.25f));
    source.Play();
    // Skipping 800 frames drops the first update, so a gain still ramping does not enter the
    // measurement.
    const double reference = Rms(Run(0.3f), 800);
    ASSERT_GT(reference, 0.05);
    for (const float db : {-6.f, -20.f, 6.f}) {
        SCOPED_TRACE(db);
        audio.Mixer().SetVolumeDb("Music", db);
        const double level = Rms(Run(0.3f), 800);
        // Expected ratios are about 0.501 for -6 dB, 0.1 for -20 dB and 1.995 for +6 dB.
        EXPECT_NEAR(level / reference, std::pow(10.0, db / 20.0), 0.01);
    }
    // Master multiplies with the group below it.
    audio.Mixer().SetVolumeDb("Music", -6.f);
    audio.Mixer().SetVolumeDb("Master", -6.f);
    // Decibels add where gains multiply: -6 and -6 make -12 dB, a ratio of about 0.251.
    EXPECT_NEAR(Rms(Run(0.3f), 800) / reference, std::pow(10.0, -12.0 / 20.0), 0.01);
}

TEST_F(AudioMix, SourceVolumeAndDistanceFallOffScaleTheMix) {
    AudioSource source(audio, {.loop = true});
    source.SetClip(Tone(440.f, 1.f));
    source.Play();
    const double reference = Rms(Run(0.3f), 800);

    source.SetVolume(0.5f);
    EXPECT_NEAR(Rms(Run(0.3f), 800) / reference, 0.5, 0.01);
    source.SetVolume(1.f);

    SpatialSettings spatial{
        .enabled = true, .minDistance = 2.f, .maxDistance = 12.f, .rolloff = Rolloff::Linear};
    source.SetSpatial(spatial);
    // The listener stands away from the origin, so a gain computed from the source's position
    // alone would fail.
    audio.SetListenerPosition({100.f, 0.f});
    // The distance is 7, giving (12 - 7) / (12 - 2) = 0.5.
    source.SetPosition({107.f, 0.f});  // Halfway from 2 to 12.
    EXPECT_NEAR(Rms(Run(0.3f), 800) / reference, 0.5, 0.01);
    // Distance 20 lies beyond maxDistance, where the linear fall-off must be exactly zero and not
    // just quiet.
    source.SetPosition({100.f, 20.f});
    EXPECT_EQ(Rms(Run(0.3f), 800), 0.0);

    spatial.rolloff = Rolloff::Inverse;
    source.SetSpatial(spatial);
    source.SetPosition({100.f, 8.f});  // 2 / 8.
    EXPECT_NEAR(Rms(Run(0.3f), 800) / reference, 0.25, 0.01);
}

TEST_F(AudioMix, PanAndSpreadPutTheSoundToOneSide) {
    // Gives the root of the summed squares for each side. It is not divided by the frame count, so
    // the values only make sense as a ratio within one mix.
    auto sideLevels = [](const std::vector<float>& mix) {
        double left = 0.0, right = 0.0;
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
            left += double(mix[i]) * mix[i];
            right += double(mix[i + 1]) * mix[i + 1];
        }
        return std::pair{std::sqrt(left), std::sqrt(right)};
    };
    AudioSource source(audio, {.loop = true});
    source.SetClip(Tone(440.f, 1.f));
    source.Play();
    const auto [centreLeft, centreRight] = sideLevels(audio.RenderMix(Rate / 10));
    EXPECT_NEAR(centreLeft / centreRight, 1.0, 0.01);

    source.SetStereoPan(-1.f);
    audio.RenderMix(800);  // Let the gains settle.
    const auto [left, right] = sideLevels(audio.RenderMix(Rate / 10));
    // Compared as a ratio, so the test does not depend on the exact pan law.
    EXPECT_GT(left, 4.0 * right);

    source.SetStereoPan(0.f);
    // The unnamed settings keep their defaults. Distance attenuation lowers both sides alike, so
    // the ratio shows the spread alone; the source only has to be nearer than maxDistance to be
    // heard.
    source.SetSpatial({.enabled = true, .maxDistance = 10.f, .stereoSpread = 1.f});
    source.SetPosition({8.f, 0.f});
    audio.RenderMix(800);
    const auto [spreadLeft, spreadRight] = sideLevels(audio.RenderMix(Rate / 10));
    EXPECT_GT(spreadRight, 2.0 * spreadLeft);
}

TEST_F(AudioMix, OneShotEndsOnTimeAndLeavesSilence) {
    AudioSource source(audio);
    const auto clip = Tone(880.f, 0.5f);
    source.PlayOneShot(clip, 1.f);
    source.PlayOneShot(clip, 0.5f);  // Overlaps the first.
    int frames = 0;
    // Captured by hand instead of through Run, because the number of updates is what is being
    // measured.
    audio.SetCaptureMix(true);
    // The limit of 120 frames keeps a sound that never ends from hanging the test.
    while (source.IsPlaying() && frames < 120) {
        audio.Update(Frame);
        ++frames;
    }
    const auto mix = audio.TakeCapturedMix();
    EXPECT_EQ(frames, 30);  // 0.5 s at 60 frames a second.
    // Stops 100 frames short of the clip's 24000, which keeps the very end of the sound out of the
    // measurement.
    EXPECT_GT(Rms(mix, 0, Rate / 2 - 100), 0.1);
    EXPECT_EQ(Rms(Run(0.2f)), 0.0);
}

TEST_F(AudioMix, PitchChangesSpeedAndPauseHoldsThePlace) {
    AudioSource source(audio, {.pitch = 2.f});
    source.SetClip(Tone(440.f, 1.f));
    source.Play();
    Run(0.25f);
    // 0.25 s of updates at pitch 2 moves 0.5 s through the clip. Time counts clip seconds, not
    // elapsed ones.
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_EQ(Rms(Run(0.5f), 800), 0.0);
    EXPECT_NEAR(source.Time(), 0.5, 0.02);
    source.UnPause();
    Run(0.2f);
    // 0.5 s before the pause and 0.2 s at double speed put the place at 0.9 s, still inside the 1
    // s clip.
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);  // 0.6 s of playing at twice the speed: past the end.
    EXPECT_FALSE(source.IsPlaying());

    // Pausing everything (the app in the background) holds sources and one-shots alike.
    source.Play();
    audio.SetPaused(true);
    source.PlayOneShot(source.Clip());
    // No frames are skipped here: the pause came before the first update after Play, so there is
    // no earlier gain to ramp down from.
    EXPECT_EQ(Rms(Run(1.f)), 0.0);
    audio.SetPaused(false);
    EXPECT_GT(Rms(Run(0.2f)), 0.1);
}

TEST(AudioStreaming, StreamedMusicMixesLikeTheDecodedClipAndLoops) {
    // Pieces much shorter than the file, a few to the file, and longer than the whole file.
    for (const int chunkFrames : {1000, 8192, 40000}) {
        SCOPED_TRACE(chunkFrames);
        Log log;
        // The chunk size has to be set before Audio is constructed, so this test builds its own
        // instead of using the fixture's.
        AudioSettings settings = LoopbackTest::LoopbackSettings();
        settings.streamChunkFrames = chunkFrames;
        Audio audio(settings);
        const auto decoded = audio.LoadClip("tone_440", ClipLoad::Decode);
        const auto streamed = audio.LoadClip("tone_440", ClipLoad::Stream);
        ASSERT_TRUE(decoded && streamed);
        ASSERT_TRUE(streamed->Streamed());
        EXPECT_TRUE(streamed->Samples().empty());
        EXPECT_NEAR(streamed->Duration(), 3.0, 0.01);

        std::vector<float> mixes[2];
        // The same updates are run with the decoded clip and then the streamed one. Each source
        // goes out of scope before the next pass, so the two never mix together.
        for (int pass = 0; pass < 2; ++pass) {
            AudioSource source(audio, {.loop = true});
            source.SetClip(pass == 0 ? decoded : streamed);
            source.Play();
            audio.SetCaptureMix(true);
            for (int i = 0; i < 420; ++i) audio.Update(1.f / 60.f);  // 7 s: over two loop points.
            mixes[pass] = audio.TakeCapturedMix();
            EXPECT_TRUE(source.IsPlaying());
            // 7 s into a 3 s loop is 7 - 2 * 3 = 1 s.
            EXPECT_NEAR(source.Time(), 1.0, 0.02);
        }
        // Equal sizes are needed before the loop below can index both mixes.
        ASSERT_EQ(mixes[0].size(), mixes[1].size());
        double worst = 0.0;
        for (std::size_t i = 0; i < mixes[0].size(); ++i) {
            worst = std::max(worst, double(std::abs(mixes[0][i] - mixes[1][i])));
        }
        // Samples are compared at the same index, so a stream that sounds right but starts or
        // loops a little late also fails.
        EXPECT_LT(worst, 1e-4);
        // The window runs from frame 142000 to 146000, around the loop point at 144000.
        EXPECT_GT(ToneLevel(mixes[1], 48000, 440.0, 48000 * 3 - 2000, 4000), 0.1);  // Sound across the loop.

        // Without looping a stream ends on time.
        AudioSource once(audio);
        once.SetClip(streamed);
        once.Play();
        once.SetTime(2.5);
        // 2.5 s plus 27 / 60 s is 2.95 s, just before the end at 3 s.
        for (int i = 0; i < 27; ++i) audio.Update(1.f / 60.f);
        EXPECT_TRUE(once.IsPlaying());
        // Four more frames make 31 / 60 s, which reaches about 3.02 s.
        for (int i = 0; i < 4; ++i) audio.Update(1.f / 60.f);
        EXPECT_FALSE(once.IsPlaying());
        EXPECT_EQ(log.Count(LogKind::Error) + log.Count(LogKind::Warning), 0u);
    }
}

TEST_F(AudioMix, CrossFadeMovesTheEnergyFromOneTrackToTheOther) {
    const auto a = audio.LoadClip("tone_440", ClipLoad::Stream);
    const auto b = audio.LoadClip("tone_1320_stereo", ClipLoad::Stream);
    ASSERT_TRUE(a && b);
    MusicPlayer music(audio, {.volume = 0.8f});
    music.Play(a, 1.f);  // Nothing playing yet: starts at once.
    EXPECT_FALSE(music.IsCrossFading());
    const auto before = Run(0.5f);
    // Measures 0.2 s of steady sound starting 0.1 s in. This is the full level that the middle of
    // the fade is compared with.
    const double aFull = ToneLevel(before, Rate, 440.0, 4800, 9600);
    EXPECT_GT(aFull, 0.1);
    EXPECT_LT(ToneLevel(before, Rate, 1320.0, 4800, 9600), 0.01 * aFull);

    music.Play(b, 1.f);
    EXPECT_TRUE(music.IsCrossFading());
    const auto fade = Run(1.f);
    const std::size_t window = 4800;  // 0.1 s.
    // Starting values that let the first window pass whatever its levels are.
    double lastA = 1e9, lastB = -1.0;
    for (std::size_t at = 0; at + window <= fade.size() / 2; at += window) {
        const double levelA = ToneLevel(fade, Rate, 440.0, at, window);
        const double levelB = ToneLevel(fade, Rate, 1320.0, at, window);
        // Each window has to be quieter than the last for the old track and louder for the new
        // one. The 1e-3 allows for measuring noise.
        EXPECT_LT(levelA, lastA + 1e-3) << "at frame " << at;
        EXPECT_GT(levelB, lastB - 1e-3) << "at frame " << at;
        lastA = levelA;
        lastB = levelB;
    }
    // The window is centred on frame 24000, half way through the 1 s fade, where a linear fade
    // leaves half of the amplitude.
    const double middleA = ToneLevel(fade, Rate, 440.0, 21600, window);
    EXPECT_NEAR(middleA / aFull, 0.5, 0.08);

    const auto after = Run(0.5f);
    EXPECT_FALSE(music.IsCrossFading());
    // The outgoing source must really stop, not just play on at zero volume.
    EXPECT_FALSE(music.Source(1).IsPlaying());
    EXPECT_LT(ToneLevel(after, Rate, 440.0, 4800, 9600), 0.001);
    EXPECT_GT(ToneLevel(after, Rate, 1320.0, 4800, 9600), 0.1);
    EXPECT_EQ(music.Current(), b);
}

TEST_F(AudioMix, SnapshotsMoveGroupVolumesOverTime) {
    audio.Mixer().AddSnapshot("Unmuted", {{"Sounds", 0.f}});
    audio.Mixer().AddSnapshot("Muted", {{"Sounds", SilentDecibels}});
    AudioSource source(audio, {.loop = true, .group = "Sounds"});
    source.SetClip(Tone(440.f, 1.f));
    source.Play();
    ASSERT_TRUE(audio.Mixer().TransitionTo("Muted", 0.2f));
    Run(0.1f);
    // Half of the transition gives half of the way in decibels, so the move is linear in dB and
    // not in gain.
    EXPECT_NEAR(*audio.Mixer().GetVolumeDb("Sounds"), -40.f, 0.5f);
    EXPECT_TRUE(audio.Mixer().IsTransitioning());
    // Six more frames complete the 0.2 s. The volume must then be exactly the snapshot's value,
    // hence the strict comparison.
    Run(0.1f);
    EXPECT_EQ(*audio.Mixer().GetVolumeDb("Sounds"), SilentDecibels);
    EXPECT_FALSE(audio.Mixer().IsTransitioning());
    EXPECT_EQ(Rms(Run(0.2f), 800), 0.0);
    // A transition of zero length needs no updates of its own: the new volume is in force for the
    // frames that follow.
    audio.Mixer().TransitionTo("Unmuted", 0.f);
    EXPECT_GT(Rms(Run(0.2f), 800), 0.1);
}

TEST_F(AudioMix, ASourceMayOutliveItsAudio) {
    // Held by pointer so that it can be destroyed while the source, declared after it, is still
    // alive.
    auto other = std::make_unique<Audio>(AudioSettings{.output = AudioOutput::Silent});
    AudioSource source(*other, {.loop = true});
    auto clip = other->CreateClip("beep", audio_test::Sine(440.f, 0.1f, 8000), 1, 8000);
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    other.reset();
    EXPECT_FALSE(source.IsPlaying());
    // Calls on a source whose Audio is gone must do no harm, and the gain stays 0 whatever volume
    // is set.
    source.Play();
    source.SetVolume(0.5f);
    EXPECT_EQ(source.EffectiveGain(), 0.f);
}

}  // namespace
}  // namespace engine
