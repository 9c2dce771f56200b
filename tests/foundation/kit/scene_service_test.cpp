/*
 * Loads scenes in a booted engine and notes what holds at the moment the target scene is built:
 * the log lines, the opacity of the transition, the music. Load starts LoadSceneAsync and runs
 * frames until it ends or a limit is reached. The Fade template joins a recording group to a
 * FadeTransition, and the values go to the fixture's list because the copy itself is gone after
 * the load. One test runs FadeTransition::Fade alone to check its timing.
 */
#include "foundation/kit/scenes/scene_service.h"

#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "foundation/kit/audio/audio_data.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/scenes/fade_transition.h"

namespace Brindle {
namespace {

using testing_support::BootFixture;

/// A group whose opacity the test reads; every value it is given goes to `history`, which outlives it.
class RecordingGroup final : public FadingGroup {
public:
    explicit RecordingGroup(std::vector<float>& history) : history(history) {}
    void SetAlpha(float a) override {
        alpha = a;
        history.push_back(a);
    }
    [[nodiscard]] float Alpha() const override { return alpha; }
    // Starts outside the range from 0 to 1 that the fades use, so a group that was never given a
    // value can be told apart.
    float alpha = -1.f;
    std::vector<float>& history;
};

struct SceneServiceTest : BootFixture {
    // Made with default settings; the music test puts a service with its own settings in its
    // place.
    std::shared_ptr<SceneService> scenes = std::make_shared<SceneService>(*engine);
    std::vector<float> alphas;  // what the transition copy's group was given

    SceneServiceTest() {
        world.RegisterTemplate("Fade", [this](engine::Object& root) {
            // Added before the transition, so the group is already on the object when
            // FadeTransition is created.
            root.Add<RecordingGroup>(alphas);
            root.Add<FadeTransition>(SceneTransition::Settings{0.1f, 0.1f});
        });
        // Every test begins in MainMenu. The log is emptied afterwards, so the lines of this first
        // load do not mix with those of the load under test.
        world.LoadScene("MainMenu");
        Frame();
        logLines.clear();
    }
    /// Runs the load to its end (at most `frames` frames); true when it finished.
    bool Load(std::shared_ptr<const SceneData> data, bool unload, int frames = 60) {
        bool done = false;
        Start(scenes->LoadSceneAsync(std::move(data), unload), done);
        // A load that throws never sets the flag, so it uses up all the frames and comes back as
        // false.
        for (int i = 0; i < frames && !done; ++i) Frame();
        return done;
    }
    std::vector<std::string> SceneLines() const {
        std::vector<std::string> lines;
        // Matches both spellings of the first letter and leaves out unrelated lines, which would
        // upset the exact comparisons.
        for (const auto& l : logLines)
            if (l.find("scene") != std::string::npos || l.find("Scene") != std::string::npos)
                lines.push_back(l);
        return lines;
    }
};

TEST_F(SceneServiceTest, LogLinesWithAndWithoutThePassThroughTheEmptyScene) {
    std::vector<std::string> empty;
    world.RegisterScene("Level", [&](engine::Scene&) { empty.push_back("built"); });
    world.RegisterScene("EmptyScene", [&](engine::Scene&) { empty.push_back("empty"); });
    // With true as the second argument the service passes through EmptyScene first, so its builder
    // runs before that of Level.
    ASSERT_TRUE(Load(std::make_shared<SceneData>("Level"), true));
    EXPECT_EQ(empty, (std::vector<std::string>{"empty", "built"}));
    EXPECT_EQ(SceneLines(), (std::vector<std::string>{"Begin loading scene: [Level]...",
                                                      "Empty scene loaded. Now unloading previous scene...",
                                                      "Scene: [Level] loaded."}));
    logLines.clear();
    empty.clear();
    // With false there is no such pass: the EmptyScene builder stays silent, and the middle log
    // line is missing too.
    ASSERT_TRUE(Load(std::make_shared<SceneData>("MainMenu"), false));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(SceneLines(),
              (std::vector<std::string>{"Begin loading scene: [MainMenu]...", "Scene: [MainMenu] loaded."}));
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SceneServiceTest, TheTransitionSurvivesTheLoadFadesInThenOutAndGoes) {
    std::vector<float> alphaWhenBuilt;
    // Runs while the target scene is being built, so the last recorded value is the opacity at
    // that very moment. The fade-in has taken its first step by then, so the list is not empty.
    world.RegisterScene("Level", [&](engine::Scene&) { alphaWhenBuilt.push_back(alphas.back()); });
    auto data = std::make_shared<SceneData>("Level", SceneData::Settings{"Fade", nullptr});
    ASSERT_TRUE(Load(data, true));
    // Fatal on failure, because the checks below read element 0.
    ASSERT_EQ(alphaWhenBuilt.size(), 1u);
    // The load is quick: the fade-in has barely begun when the target scene is built.
    EXPECT_GT(alphaWhenBuilt[0], 0.f);
    EXPECT_LT(alphaWhenBuilt[0], 1.f);
    // The last value is already 0 when the load reports its end, so LoadSceneAsync waits for the
    // fade-out as well.
    EXPECT_FLOAT_EQ(alphas.back(), 0.f);
    for (float a : alphas) {
        EXPECT_GE(a, 0.f);
        EXPECT_LE(a, 1.f);
    }
    // The transition is destroyed with a delay, so it takes one more frame before the search finds
    // nothing.
    Frame();
    EXPECT_EQ(world.FindObject("Fade"), nullptr);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SceneServiceTest, FadesStepOnScaledTimeAndAZeroFadeEndsAtOnce) {
    engine::Object& holder = world.ActiveScene().CreateObject("holder");
    auto& g = holder.Add<RecordingGroup>(alphas);
    bool zeroDone = false;
    // Start runs the task up to its first wait. A fade of zero length has none, so it is done
    // before any frame has run, and the group gets only the end value, with no step at 0.
    Start(FadeTransition::Fade(g, engine->GetTime(), 0.f, 1.f, 0.f), zeroDone);
    EXPECT_TRUE(zeroDone);
    EXPECT_EQ(alphas, (std::vector<float>{1.f}));

    alphas.clear();
    Frame();  // a frame of 1/60 s for the first step's delta
    // Fades count scaled time, so at a scale of 0 each further step adds nothing.
    engine->SetTimeScale(0.f);
    bool done = false;
    Start(FadeTransition::Fade(g, engine->GetTime(), 1.f, 0.f, 0.1f), done);
    // Thirty frames of 1/60 s are half a second, five times the length of this fade, so only the
    // zero scale can keep it from finishing.
    Frames(30);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(g.alpha, alphas.front());  // stands still after its first step
    engine->SetTimeScale(1.f);
    // Ten frames of 1/60 s are about 0.17 s, enough for a fade of 0.1 s to finish and land on 0.
    Frames(10);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(g.alpha, 0.f);
}

TEST_F(SceneServiceTest, TheSceneMusicStartsBeforeTheSceneHasLoaded) {
    auto music = std::make_shared<MusicService>(*engine);
    bool started = false;
    Start(music->InitializeAsync(), started);
    Frames(2);
    ASSERT_TRUE(started);
    // Takes the place of the fixture's service, because the music service is passed in through the
    // settings when the scene service is made.
    scenes = std::make_shared<SceneService>(*engine, SceneService::Settings{music, "EmptyScene"});
    std::vector<float> tone(4000, 0.25f);
    auto theme = std::make_shared<AudioData>();
    theme->clip = engine->GetAudio().CreateClip("theme", tone, 1, 1000);
    bool playingWhenBuilt = false;
    // Looks at the music from inside the builder, so a true here means that it was started before
    // Level existed and not once the load was over.
    world.RegisterScene("Level", [&](engine::Scene&) { playingWhenBuilt = music->Source(0).IsPlaying(); });
    ASSERT_TRUE(Load(std::make_shared<SceneData>("Level", SceneData::Settings{"", theme}), true));
    EXPECT_TRUE(playingWhenBuilt);
    EXPECT_EQ(music->Source(0).Clip(), theme->clip);
}

TEST_F(SceneServiceTest, AnUnknownSceneFailsTheLoadAndTakesTheTransitionAway) {
    auto data = std::make_shared<SceneData>("Nowhere", SceneData::Settings{"Fade", nullptr});
    EXPECT_FALSE(Load(data, false, 30));
    // A single warning that names the scene: the failure is reported once, and the transition adds
    // none of its own.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nowhere"), std::string::npos);
    // The transition copy has to go when the load fails too, or it would stay in the world with
    // nothing left to remove it.
    Frame();
    EXPECT_EQ(world.FindObject("Fade"), nullptr);
    // Through LoadScene the failure only reaches the log.
    scenes->LoadScene(data);
    Frames(5);
    EXPECT_EQ(warnings.size(), 2u);
    // A failed load does not bring back the scene that was left, so the game stays in EmptyScene
    // and does not return to MainMenu.
    EXPECT_EQ(ActiveScene(), "EmptyScene");
}

}  // namespace
}  // namespace Brindle
