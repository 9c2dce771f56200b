/*
 * Checks the music and sound services against a real engine whose time moves only when a test
 * steps frames, a sixtieth of a second each by default. Started() builds a service and runs its
 * start to the end; Clip() makes the sound data. The tests then ask for playback, step frames and
 * read the state of the audio sources. Preferences live in the fixture's temporary folder, which
 * is how the saved mute can be checked.
 */
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/audio/audio_data.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/audio/sound_service.h"

namespace Brindle {
namespace {

using testing_support::BootFixture;

// One fixture under two aliases, so that the music and the sound tests are reported as separate
// suites.
struct AudioServicesTest : BootFixture {
    /// Data for a made-up clip of `seconds` (1000 frames a second).
    std::shared_ptr<AudioData> Clip(const std::string& name, float seconds = 10.f) {
        // One channel at 1000 frames a second: the default 10 seconds give 10000 samples, and 0.05
        // seconds give 50.
        std::vector<float> samples(static_cast<size_t>(seconds * 1000.f), 0.1f);
        auto data = std::make_shared<AudioData>();
        data->clip = engine->GetAudio().CreateClip(name, samples, 1, 1000);
        return data;
    }
    template <class S>
    std::shared_ptr<S> Started(typename S::Settings settings = {}) {
        // Settings left out are the service's own defaults, which several tests below rely on.
        auto service = std::make_shared<S>(*engine, settings);
        bool done = false;
        Start(service->InitializeAsync(), done);
        Frames(2);
        // ASSERT_TRUE cannot be used here, since it needs a function returning void; a start that
        // did not finish is reported and the test goes on.
        EXPECT_TRUE(done);
        return service;
    }
};

using MusicServiceTest = AudioServicesTest;

TEST_F(MusicServiceTest, TheFirstPieceStartsAtOnceAndTheNextCrossFadesIn) {
    // Full volume is 0.8 and the cross-fade lasts half a second.
    auto music = Started<MusicService>({0.8f, 0.5f, "Music"});
    EXPECT_EQ(&testing_support::Deref(music->Container()).GetScene(), &world.PersistentScene());
    auto first = Clip("first");
    music->PlayMainMusic(first);
    EXPECT_TRUE(music->Source(0).IsPlaying());
    EXPECT_FLOAT_EQ(music->Source(0).Volume(), 0.8f);
    EXPECT_FALSE(music->IsFading());

    auto second = Clip("second");
    // The sources change roles: source 1 now carries the old piece and source 0 the new one, so
    // source 0 is where to look for the current music.
    music->PlayMainMusic(second);
    EXPECT_TRUE(music->IsFading());
    EXPECT_FLOAT_EQ(music->Source(1).Volume(), 0.8f);  // first step: the old piece at full volume
    EXPECT_FLOAT_EQ(music->Source(0).Volume(), 0.f);
    Frames(15);  // a quarter of a second: half way
    // Half of 0.8 is 0.4. One frame moves the volume by 0.8 / 30, about 0.027, so the tolerance
    // forgives a single frame.
    EXPECT_NEAR(music->Source(0).Volume(), 0.4f, 0.03f);
    EXPECT_NEAR(music->Source(1).Volume(), 0.4f, 0.03f);
    // 45 frames in all, 0.75 seconds, are well past the end of the fade.
    Frames(30);
    EXPECT_FALSE(music->IsFading());
    EXPECT_FALSE(music->Source(1).IsPlaying());
    EXPECT_EQ(music->Source(0).Clip(), second->clip);
    EXPECT_FLOAT_EQ(music->Source(0).Volume(), 0.8f);
}

TEST_F(MusicServiceTest, ARequestDuringAFadeEndsWithTheNewPieceAtFullVolume) {
    auto music = Started<MusicService>();
    music->PlayMainMusic(Clip("a"));
    music->PlayMainMusic(Clip("b"));
    Frames(10);
    ASSERT_TRUE(music->IsFading());
    auto c = Clip("c");
    // A third piece does not queue behind the running fade: the fade is dropped at once and the
    // piece takes over source 0.
    music->PlayMainMusic(c);
    EXPECT_FALSE(music->IsFading());
    // A second more shows that nothing left of the dropped fade turns the new piece down or stops
    // it.
    Frames(60);
    EXPECT_EQ(music->Source(0).Clip(), c->clip);
    EXPECT_TRUE(music->Source(0).IsPlaying());
    EXPECT_FLOAT_EQ(music->Source(0).Volume(), 1.f);
    EXPECT_FALSE(music->Source(1).IsPlaying());
}

TEST_F(MusicServiceTest, AfterAStopTheNextPieceStartsWithoutAFadeAndTheFadeFollowsScaledTime) {
    auto music = Started<MusicService>();
    music->PlayMainMusic(Clip("a"));
    // With nothing playing there is no piece to fade from, so the next one begins at full volume.
    music->StopMainMusic();
    EXPECT_FALSE(music->Source(0).IsPlaying());
    music->PlayMainMusic(Clip("b"));
    EXPECT_FALSE(music->IsFading());
    EXPECT_FLOAT_EQ(music->Source(0).Volume(), 1.f);

    music->PlayMainMusic(Clip("c"));
    // At scale 0 two seconds of frames leave the fade at its first step, with the new piece
    // silent; it ends once time runs again.
    engine->SetTimeScale(0.f);
    Frames(120);
    EXPECT_TRUE(music->IsFading());
    EXPECT_FLOAT_EQ(music->Source(0).Volume(), 0.f);
    engine->SetTimeScale(1.f);
    Frames(40);
    EXPECT_FALSE(music->IsFading());
}

TEST_F(MusicServiceTest, MuteIsSavedAndReadAtTheNextStart) {
    auto music = Started<MusicService>();
    music->PlayMainMusic(Clip("a"));
    music->SetMute(true);
    EXPECT_TRUE(music->Source(0).Mute());
    EXPECT_TRUE(music->Source(0).IsPlaying());  // muted music goes on, unheard
    // SetMute has already written the preference out, with no separate save by the caller.
    EXPECT_FALSE(engine->GetPreferences().Unsaved());

    engine.reset();
    // The new engine uses the same data folder, so the service made on it can find the mute stored
    // through the first one.
    engine = MakeEngine();
    auto again = std::make_shared<MusicService>(*engine);
    bool done = false;
    Start(again->InitializeAsync(), done);
    Frames(2);
    EXPECT_TRUE(again->IsMute());
    EXPECT_TRUE(again->Source(0).Mute());
    // Both sources are muted, as a cross-fade uses the two of them.
    EXPECT_TRUE(again->Source(1).Mute());
    EXPECT_EQ(engine->GetPreferences().GetInt(MusicService::MuteKey), 1);
}

using SoundServiceTest = AudioServicesTest;

TEST_F(SoundServiceTest, TheEleventhSoundFindsNoSource) {
    auto sounds = Started<SoundService>();
    ASSERT_EQ(sounds->Entities().size(), 10u);
    std::vector<SoundService::SoundEntity*> playing;
    for (int i = 0; i < 10; ++i) playing.push_back(sounds->PlaySound(Clip("s" + std::to_string(i))));
    for (auto* entity : playing) ASSERT_NE(entity, nullptr);
    // With ten sources busy the request is refused with a warning; none of the running sounds is
    // cut off to make room.
    EXPECT_EQ(sounds->PlaySound(Clip("eleventh")), nullptr);
    EXPECT_EQ(warnings, (std::vector<std::string>{"No free audio source found."}));
    for (auto* entity : playing) EXPECT_TRUE(entity->source->IsPlaying());
    sounds->StopSound(playing[3]);
    sounds->StopSound(nullptr);
    // The source just stopped is the only free one, so it must be the one handed out. The null
    // stop before it changes nothing.
    EXPECT_EQ(sounds->PlaySound(Clip("again")), playing[3]);
    EXPECT_EQ(sounds->PlaySound(nullptr), nullptr);
    // Null data is turned down without a second warning.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SoundServiceTest, TheSameClipWaitsForItsWindowWhileItStillSounds) {
    auto sounds = Started<SoundService>();
    auto jump = Clip("jump", 2.f);
    // The same clip may start again only 0.2 seconds after its last start: at 0.1 it is refused,
    // at 0.25 it gets a second source beside the first.
    jump->sameTime = 0.2f;
    auto* first = sounds->PlaySound(jump);
    ASSERT_NE(first, nullptr);
    Frames(6);  // 0.1 s
    EXPECT_EQ(sounds->PlaySound(jump), nullptr);
    Frames(9);  // 0.25 s in all
    auto* second = sounds->PlaySound(jump);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->source->IsPlaying());

    // A start that has finished sounding never blocks, whatever its window.
    auto blip = Clip("blip", 0.05f);
    blip->sameTime = 1.f;
    ASSERT_NE(sounds->PlaySound(blip), nullptr);
    // 0.1 seconds outlast the 0.05 second clip, so it may start again although its window of 1
    // second is still open.
    Frames(6);
    EXPECT_NE(sounds->PlaySound(blip), nullptr);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SoundServiceTest, MuteTurnsLoopingOffAndIsSaved) {
    auto sounds = Started<SoundService>({0.5f, "Sounds"});
    auto hum = Clip("hum");
    hum->loop = true;
    hum->volume = 0.8f;
    hum->randomVolume = 0.2f;
    auto* entity = sounds->PlaySound(hum);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->source->Loop());
    // The random part only lowers the volume, by up to a fifth: from 0.5 * 0.8 = 0.4 down to 0.4 *
    // 0.8 = 0.32. The 1e-6 covers float rounding.
    EXPECT_GE(entity->source->Volume(), 0.5f * 0.8f * 0.8f - 1e-6f);
    EXPECT_LE(entity->source->Volume(), 0.5f * 0.8f + 1e-6f);
    sounds->SetMute(true);
    EXPECT_FALSE(entity->source->Loop());
    EXPECT_TRUE(entity->source->Mute());
    // Muting also puts the source back to the service's own volume, without the clip's 0.8 or the
    // random part.
    EXPECT_FLOAT_EQ(entity->source->Volume(), 0.5f);
    EXPECT_EQ(engine->GetPreferences().GetInt(SoundService::MuteKey), 1);
    EXPECT_FALSE(engine->GetPreferences().Unsaved());
}

}  // namespace
}  // namespace Brindle
