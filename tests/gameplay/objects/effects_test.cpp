/*
 * Checks small effect components on a bare engine with a simulated clock, without loading a level.
 * Time moves only when a test asks for it: Frame steps the clock and the engine by the same
 * amount, and Run repeats that. Two tests set the time scale to zero to show that the effect goes
 * on while game time stands still. Where an object is expected to vanish, the test asks a watch
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoding.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/host/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/objects/effects/arrow_bounce.h"
#include "gameplay/objects/effects/destroy_on_audio_end.h"
#include "gameplay/objects/effects/destroy_on_destroy.h"
#include "gameplay/objects/effects/sprites_blinking_effect.h"
#include "gameplay/objects/effects/trap_audio_fader.h"

namespace Lumiro {
namespace {

using engine::Vec2;

struct EffectsTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();

    void Frame(double seconds = 0.05) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    void Run(double seconds, double step = 0.05) {
        // The small margin absorbs rounding. Adding 0.05 ten times gives slightly less than 0.5,
        // and without it Run(0.5) would take an eleventh step.
        for (double t = 0.0; t + 1e-9 < seconds; t += step) Frame(step);
    }
};

TEST_F(EffectsTest, BlinkingShowsForTheVisibleShareOfEachCycleOnTheWallClock) {
    engine::Object& o = scene.CreateObject("Warning");
    auto& sprite = o.Add<engine::SpriteRenderer>();
    auto& blink = o.Add<Effects::SpritesBlinkingEffect>(Effects::SpritesBlinkingEffect::Settings{0.2f, 0.3f});
    blink.SetRenderers({&sprite});
    blink.SetEnabled(false);
    blink.SetEnabled(true);    // the cycle starts now
    engine.SetTimeScale(0.f);  // paused game: it blinks on
    struct Step {
        double by;
        bool visible;
    };
    // The elapsed times are 0.1, 0.2, 0.3, 0.49, 0.51 and 0.71 s. With a cycle of 0.5 s the sprite
    // shows up to 0.2, hides until 0.5 and shows again; 0.71 is 0.21 into the second cycle, so it
    // is hidden once more.
    for (Step s : {Step{0.1, true}, Step{0.1, true}, Step{0.1, false}, Step{0.19, false}, Step{0.02, true},
                   Step{0.2, false}}) {
        Frame(s.by);
        EXPECT_EQ(sprite.Enabled(), s.visible);
    }
}

TEST_F(EffectsTest, OneShotSoundObjectGoesWhenItsSoundHasPlayed) {
    engine::PcmData pcm;
    pcm.channels = 1;
    pcm.sampleRate = 8000;
    pcm.samples.assign(2400, 0);  // 0.3 s
    auto clip = std::make_shared<engine::AudioClip>("tick", std::move(pcm));
    auto source = std::make_unique<engine::AudioSource>(engine.GetAudio());
    source->SetClip(clip);
    engine::Object& o = scene.CreateObject("Coin sound");
    auto& sound = o.Add<DestroyOnAudioEnd>(std::move(source));
    Run(0.5);
    EXPECT_FALSE(o.IsDestroyed());  // not played yet: it waits
    // Taken while the object still exists, because the reference must not be used once the object
    // is gone.
    auto watch = o.Watch();
    sound.Play();
    // At 0.2 s the 0.3 s clip is still playing; the next run ends at 0.5 s, well after it.
    Run(0.2);
    EXPECT_TRUE(watch.Alive());
    Run(0.3);
    EXPECT_FALSE(watch.Alive());
}

TEST_F(EffectsTest, DestroyingTheComponentTakesTheObject) {
    engine::Object& o = scene.CreateObject("Prop");
    auto& c = o.Add<DestroyOnDestroy>();
    auto watch = o.Watch();
    c.Destroy();
    Frame();
    Frame();
    EXPECT_FALSE(watch.Alive());
}

TEST_F(EffectsTest, ArrowSwingsAlongItsRightDirectionAndBack) {
    engine::Object& o = scene.CreateObject("Arrow");
    o.SetPosition(Vec2(1.f, 1.f));
    // A quarter turn points the object's right direction upwards, so the swing shows in y while x
    // stays put: from 1 up to 1 + 2 = 3 after 0.5 s, and back to 1 after another 0.5 s.
    o.SetLocalRotation(90.f);
    o.Add<ArrowBounce>(ArrowBounce::Settings{2.f, 0.5f});
    Run(0.5);
    EXPECT_NEAR(o.Position().x, 1.f, 1e-3f);
    EXPECT_NEAR(o.Position().y, 3.f, 0.05f);
    Run(0.5);
    EXPECT_NEAR(o.Position().y, 1.f, 0.05f);
}

TEST_F(EffectsTest, GameplaySoundsFadeOutOnUnscaledTimeAndComeBackWhenItGoes) {
    engine::AudioMixer& mixer = engine.GetAudio().Mixer();
    mixer.ExposeVolume("GameplaySoundsVolume", "Sounds");
    mixer.SetVolumeDb("GameplaySoundsVolume", -6.f);
    engine::Object& o = scene.CreateObject("Fader");
    auto& fader = o.Add<TrapAudioFader>();
    engine.SetTimeScale(0.f);
    fader.MuteSound();  // the level finished
    Run(1.0);
    float halfway = *mixer.GetVolumeDb("GameplaySoundsVolume");
    // The fade is linear in amplitude and not in decibels. -6 dB is an amplitude of about 0.501,
    // and half of that is about -12 dB.
    EXPECT_NEAR(halfway, 20.f * std::log10(0.501f * 0.5f), 0.1f);
    // The total passes two seconds, where the amplitude reaches zero. Zero has no finite decibel
    // value, so -80 is the expected floor.
    Run(1.05);
    EXPECT_NEAR(*mixer.GetVolumeDb("GameplaySoundsVolume"), -80.f, 1e-3f);
    o.Destroy();
    Frame();
    // The volume comes back to 0 dB, not to the -6 dB set before the fade.
    EXPECT_NEAR(*mixer.GetVolumeDb("GameplaySoundsVolume"), 0.f, 1e-5f);
}

}  // namespace
}  // namespace Lumiro
