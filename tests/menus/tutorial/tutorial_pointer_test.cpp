// The tutorial's finger and blocker, and the manager that runs its sequences.
#include <gtest/gtest.h>

#include "../menus_fixture.h"
#include "engine/input/input.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"
#include "foundation/template/data_error.h"
#include "menus/tutorial/main_menu_tutorial.h"
#include "menus/tutorial/tutorial_blocker.h"
#include "menus/tutorial/tutorial_manager.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "menus/tutorial/tutorial_sequences_file.h"

namespace menus_test {
namespace {

using engine::Vec2;
using Lumiro::Tutorial::PointerStepSettings;
using Lumiro::Tutorial::TutorialBlocker;
using Lumiro::Tutorial::TutorialManager;
using Lumiro::Tutorial::TutorialPointer;

// Shared set-up for the pointer tests. It builds a blocker, a finger and a pointer on the
// fixture's canvas, then drives them with queued touches and keys. Positions are in canvas units
// from the centre with y pointing up; Screen turns them into pixels just before they are queued.
struct TutorialTest : MenusFixture {
    TutorialPointer* pointer = nullptr;
    TutorialBlocker* blocker = nullptr;
    engine::Object* finger = nullptr;

    // The base set-up has to come first, because the canvas used here belongs to the fixture. The
    // closing frame lets the new objects take part in one update before a test starts using them.
    void SetUp() override {
        MenusFixture::SetUp();
        // The blocker spans the full 1920 x 1080 canvas and its image is clear, so it can catch
        // touches anywhere on the screen without covering the picture.
        engine::Object& block = Element("Blocker", {1920.f, 1080.f});
        block.Add<engine::UiImage>().SetColor(engine::Color::Clear);
        blocker = &block.Add<TutorialBlocker>();
        finger = &Element("Finger", {100.f, 120.f});
        pointer = &canvas->Add<TutorialPointer>();
        pointer->SetParts({.blocker = blocker,
                           .fingerRect = finger->Get<engine::RectTransform>(),
                           .canvasRect = canvas->Get<engine::RectTransform>()});
        Frame();
    }

    /// An element at `at` canvas units from the centre.
    engine::RectTransform& Target(Vec2 at, Vec2 size = {200.f, 100.f}) {
        // All targets get the same object name. A test that looks a target up by name has to
        // rename it first, as the manager tests do.
        engine::Object& o = Element("Target", size);
        auto* rect = o.Get<engine::RectTransform>();
        rect->SetAnchoredPosition(at);
        return *rect;
    }
    /// Screen pixels (top left) of canvas units from the centre (the screen is the canvas here).
    static Vec2 Screen(Vec2 canvasUnits) { return {960.f + canvasUnits.x, 540.f - canvasUnits.y}; }

    // Touches at a point in canvas units, always as finger 1. Press({400, 0}) lands on pixel
    // (1360, 540). The frame afterwards hands the queued event to the interface before the test
    // goes on.
    void Press(Vec2 at) {
        engine->GetInput().QueueTouchDown(1, Screen(at));
        Frame();
    }
    // Lifts finger 1. Because Press and Release each run a frame, the step sees the two events in
    // separate frames, and time can be run between them.
    void Release(Vec2 at) {
        engine->GetInput().QueueTouchUp(1, Screen(at));
        Frame();
    }
    // Down and up get a frame each, so the key is seen as held for one frame and is released again
    // before the next step.
    void Key(const char* name) {
        engine->GetInput().QueueKey(name, true);
        Frame();
        engine->GetInput().QueueKey(name, false);
        Frame();
    }

    /// Runs one step; `done` turns true when it ends.
    void Step(engine::RectTransform& target, PointerStepSettings step, bool& done) {
        // The lambda captures nothing, since its object is gone once Step returns while the
        // coroutine may still be waiting. What the routine needs is passed as parameters, which
        // live in the coroutine's frame. The pointer and the flag are references, so the caller's
        // bool must outlive the step.
        auto run = [](TutorialPointer& p, engine::Handle<engine::RectTransform> t, PointerStepSettings s,
                      bool& flag) -> engine::Task<> {
            auto show = p.ShowTargetAsync(t, s);
            co_await show;
            flag = true;
        };
        pointer->StartRoutine(run(*pointer, &target, std::move(step), done));
    }
};

// A valid raycast location means that the blocker takes the touch itself; an invalid one lets it
// through to what lies below. The target is 200 units wide, so a point 300 from its centre is
// outside the gap.
TEST_F(TutorialTest, BlockerCatchesEverythingButItsTarget) {
    auto& target = Target({0.f, 0.f});
    Frame();
    EXPECT_TRUE(blocker->IsRaycastLocationValid(Screen({0.f, 0.f}))) << "no target: every touch is caught";
    blocker->SetTarget(&target);
    EXPECT_FALSE(blocker->IsRaycastLocationValid(Screen({0.f, 0.f})));
    EXPECT_TRUE(blocker->IsRaycastLocationValid(Screen({300.f, 0.f})));
    // Destruction is followed by a frame before the check, so the blocker is asked about a target
    // that is really gone. It then catches touches at the old spot again.
    target.GetObject().Destroy();
    Frame();
    EXPECT_TRUE(blocker->IsRaycastLocationValid(Screen({0.f, 0.f}))) << "a destroyed target counts as none";
}

// Checks where the finger stands and how it is turned for targets at the bottom, top, left and
// right. The last case lies both low and to the right: the vertical side wins, and the custom 45
// degrees replaces just the rotation, not the side.
TEST_F(TutorialTest, FingerGoesOnTheSideFacingTheMiddle) {
    struct Case {
        Vec2 at;
        std::optional<float> custom;
        Vec2 side;
        float rotation;
    };
    // The canvas is 1080 tall: its lowest 30 % ends 216 below the centre, its top 30 % starts 216 above.
    const Case cases[] = {
        {{0.f, -400.f}, {}, {0.f, 1.f}, 180.f},    {{0.f, 400.f}, {}, {0.f, -1.f}, 0.f},
        {{-500.f, 0.f}, {}, {1.f, 0.f}, 90.f},     {{500.f, 0.f}, {}, {-1.f, 0.f}, -90.f},
        {{500.f, -400.f}, 45.f, {0.f, 1.f}, 45.f},
    };
    for (const Case& c : cases) {
        auto& target = Target(c.at, {60.f, 60.f});  // small: the fingertip keeps its usual distance
        Frame();
        pointer->ShowFinger(target, c.custom, {5.f, 7.f});
        // The expected place is the target's centre, moved by the pointer distance towards the
        // chosen side, plus the step's own offset of (5, 7). For the target at (0, -400) and a
        // distance d that gives (5, -393 + d).
        Vec2 expected = c.at + c.side * pointer->GetSettings().pointerDistance + Vec2(5.f, 7.f);
        EXPECT_NEAR(finger->LocalPosition().x, expected.x, 0.01f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(finger->LocalPosition().y, expected.y, 0.01f) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(finger->LocalRotation(), c.rotation);
        // Each case removes its target, so the next one is measured with a single target on the
        // canvas.
        target.GetObject().Destroy();
    }
    // The finger has had time to finish appearing, so its scale must be exactly 1. It stays active
    // although the last target was destroyed: ShowFinger was called directly, with no step running
    // that could end.
    Run(0.4);
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_FLOAT_EQ(finger->LocalScale().x, 1.f);
}

// One step goes through three attempts in a row, so their order matters: the second leaves behind
// a press inside that the third one relies on. The target reaches 100 units either side of the
// centre, which puts x = 400 well outside.
TEST_F(TutorialTest, TapCountsOnlyFromAPressInsideToAReleaseInside) {
    auto& target = Target({0.f, 0.f});
    bool done = false;
    Step(target, {}, done);
    Run(0.4);  // settles after four still checks
    ASSERT_TRUE(finger->ActiveSelf());
    // Once the finger shows, the blocker is active with its gap on the target, so the touch the
    // step waits for can reach it.
    EXPECT_EQ(blocker->CurrentTarget(), &target);
    EXPECT_TRUE(blocker->GetObject().ActiveSelf());

    Press({400.f, 0.f});
    Release({0.f, 0.f});
    // A short run gives the step's routine time to end by mistake; checking straight after the
    // release could miss a late completion.
    Run(0.1);
    EXPECT_FALSE(done) << "the press began outside";

    Press({0.f, 0.f});
    Release({400.f, 0.f});
    Run(0.1);
    EXPECT_FALSE(done) << "let go outside";
    Press({400.f, 0.f});
    Release({0.f, 0.f});
    // Longer than the waits above, because the step also has to put away the finger and the
    // blocker before its task returns and sets the flag.
    Run(0.3);
    EXPECT_TRUE(done) << "a later release inside counts once a press inside was seen";
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
    EXPECT_FALSE(finger->ActiveSelf());
}

// Runs two steps one after the other on the same target, first ended by a touch and then by a key,
// to show that a finished step leaves the pointer ready for the next.
TEST_F(TutorialTest, PressCompletesATouchStepAndAKeyCompletesAKeyStep) {
    auto& target = Target({0.f, 0.f});
    bool touched = false;
    Step(target, {.completeOnTouch = true}, touched);
    Run(0.4);
    Press({0.f, 0.f});
    Run(0.3);
    EXPECT_TRUE(touched) << "before the release";
    // Lifts the finger before the second step starts, so that no touch from the first one is still
    // down.
    Release({0.f, 0.f});

    bool keyed = false;
    Step(target, {.blockInteraction = false, .completeOnKeys = {"Space"}}, keyed);
    Run(0.4);
    // The blocker is asked whether it takes raycasts, not whether its object is active: that is
    // how a step without blocking differs while its finger is shown.
    EXPECT_FALSE(blocker->BlocksRaycasts()) << "a step that does not block leaves the screen usable";
    Key("Space");
    Run(0.3);
    EXPECT_TRUE(keyed);
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
}

TEST_F(TutorialTest, TargetGoneBetweenPressAndReleaseEndsTheStepAndFreesTheScreen) {
    auto& target = Target({0.f, 0.f});
    bool done = false;
    Step(target, {}, done);
    Run(0.4);
    Press({0.f, 0.f});
    // The target goes while the finger is still down and no release follows, so the step has to
    // notice the loss by itself instead of waiting for an event that can't come.
    target.GetObject().Destroy();
    Run(0.4);
    EXPECT_TRUE(done);
    // Both parts of the clean-up matter. A blocker without a target catches every touch, so one
    // left active here would lock the whole screen.
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
    EXPECT_EQ(blocker->CurrentTarget(), nullptr);
}

// The 25 frames must take less than the 0.5 s delay, and together with the following 0.15 s more
// than it. Changing the frame count or the delay has to keep both true.
TEST_F(TutorialTest, AppearDelayShowsTheFingerWithoutWaitingForTheTargetToSettle) {
    auto& target = Target({0.f, 0.f});
    bool done = false;
    Step(target, {.appearDelay = 0.5f}, done);
    // Keep it moving: without a delay it would never be pointed at.
    for (int i = 0; i < 25; ++i) {
        target.SetAnchoredPosition({static_cast<float>(i) * 4.f, 0.f});
        Frame();
    }
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_TRUE(blocker->GetObject().ActiveSelf()) << "everything is blocked until the finger shows";
    // The target has now stopped at x = 96, but 0.15 s is too short for it to count as settled, as
    // the sliding test below shows. The finger appearing here is therefore the work of the delay.
    Run(0.15);
    EXPECT_TRUE(finger->ActiveSelf());
}

// Without a delay the finger waits until the target has stood still for several checks in a row.
// The target moves 3 units a frame and stops at x = 177; the finger is still hidden 0.15 s later
// and visible after 0.35 s.
TEST_F(TutorialTest, SlidingTargetIsPointedAtOnlyAfterItStops) {
    auto& target = Target({0.f, 0.f});
    bool done = false;
    Step(target, {}, done);
    for (int i = 0; i < 60; ++i) {
        target.SetAnchoredPosition({static_cast<float>(i) * 3.f, 0.f});
        Frame();
    }
    EXPECT_FALSE(finger->ActiveSelf());
    Run(0.15);
    EXPECT_FALSE(finger->ActiveSelf()) << "not before four still checks";
    Run(0.2);
    EXPECT_TRUE(finger->ActiveSelf());
}

// The step wants a swipe to the left of at least 50 units. The target is 400 wide, so the presses
// and releases below stay inside it; in an ordinary step they would count as taps, but here they
// don't end it.
TEST_F(TutorialTest, SwipeMustGoFarEnoughTheRightWay) {
    auto& target = Target({0.f, 0.f}, {400.f, 300.f});
    bool done = false;
    Step(target, {.isSwipeStep = true, .swipeDirection = {-1.f, 0.f}, .swipeDetectionThreshold = 50.f}, done);
    Run(0.4);
    // Press, move and release get a frame each, so the finger is seen travelling before it lifts.
    auto swipe = [&](Vec2 from, Vec2 to) {
        Press(from);
        engine->GetInput().QueueTouchMove(1, Screen(to));
        Frame();
        Release(to);
        Run(0.1);
    };
    swipe({0.f, 0.f}, {120.f, 0.f});
    EXPECT_FALSE(done) << "the wrong way";
    swipe({0.f, 0.f}, {-30.f, 0.f});
    EXPECT_FALSE(done) << "too short";
    // Moves 160 units to the left, from 100 to -60, which passes both the direction and the length
    // test.
    swipe({100.f, 0.f}, {-60.f, 0.f});
    Run(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(finger->ActiveSelf());
}

// Adds a manager to the pointer set-up, so that whole sequences can be played with real touches on
// the same blocker and finger.
struct TutorialManagerTest : TutorialTest {
    TutorialManager* manager = nullptr;
    // Creates the manager with its sequences and gives it the pointer before the first frame runs.
    // Call it before using `manager`, which is null until then.
    void Make(std::vector<Lumiro::Tutorial::TutorialSequenceEntry> sequences) {
        engine::Object& o = Scene().CreateObject("Tutorials");
        manager = &o.Add<TutorialManager>(std::move(sequences));
        manager->SetPointer(pointer);
        Frame();
    }
    // Plays one step as a player would: waits for the finger to show, taps the target's middle,
    // then leaves time for the step to close and the next to begin. The anchored position serves
    // as the tap point because Target measures from the canvas centre.
    void Tap(const engine::RectTransform& target) {
        Run(0.4);
        Vec2 at = target.AnchoredPosition();
        Press(at);
        Release(at);
        Run(0.3);
    }
};

// Two steps share the id "Card", one has both an id and target names, and the last is optional
// with a name nothing carries. Together they cover the ways a step gets its target, or goes on
// without one.
TEST_F(TutorialManagerTest, HandOversWaitForTheirStepsInOrderAndNeverReplaceAnAuthoredTarget) {
    auto& authored = Target({-500.f, 0.f});
    authored.GetObject().SetName("Authored");
    auto& first = Target({500.f, 0.f});
    auto& second = Target({0.f, 300.f});
    Make({{"Cards",
           {{.id = "Card"},
            {.id = "Card"},
            {.id = "Named", .targetNames = {"Missing", "Authored"}},
            {.targetNames = {"Nowhere"}, .optional = true}}},
          {"Empty", {}}});

    manager->ResolveStep("Card", &first);  // before any sequence: kept
    // This hand-over must lose: the step finds "Authored" by name after "Missing" fails, and the
    // check near the end expects that target.
    manager->ResolveStep("Named", &second);
    bool complete = false;
    manager->StartSequenceByName("Cards", [&] { complete = true; });
    Frame();
    const auto* steps = manager->CurrentSteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ((*steps)[0].Target(), &first);
    EXPECT_FALSE((*steps)[1].IsResolved()) << "one hand-over resolves one step";
    // The first "Card" step already has its target, so the second hand-over goes to the next step
    // with that id that is still waiting.
    manager->ResolveStep("Card", &second);
    EXPECT_EQ((*steps)[1].Target(), &second);
    Tap(first);
    Tap(second);
    Tap(authored);
    EXPECT_FALSE(complete) << "an optional step looks for its target for a second";
    // Covers the rest of the second for which the optional step searches, after which the sequence
    // finishes without it.
    Run(1.);
    EXPECT_TRUE(complete);
    EXPECT_EQ((*steps)[2].Target(), &authored) << "a named target is the step's own";

    bool empty = false;
    // No frame runs before the check, so the callback has to be called from inside
    // StartSequenceByName.
    manager->StartSequenceByName("Empty", [&] { empty = true; });
    EXPECT_TRUE(empty) << "a sequence without steps ends at once";
}

// A wrong name must not leave the caller waiting: the end callback runs during the call and no
// steps become current. The hand-over made afterwards, with nothing running, still reaches the
// sequence started later.
TEST_F(TutorialManagerTest, UnknownSequenceWarnsEndsAtOnceAndKeepsLaterHandOvers) {
    auto& card = Target({0.f, 0.f});
    Make({{"Later", {{.id = "Card"}}}});
    bool ended = false;
    manager->StartSequenceByName("Missing", [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(manager->CurrentSteps(), nullptr);
    manager->ResolveStep("Card", &card);
    manager->StartSequenceByName("Later");
    Frame();
    EXPECT_EQ((*manager->CurrentSteps())[0].Target(), &card);
}

// Plays the main menu's guide on top of a real manager. The battle pass has a single level, whose
// regular cell holds a reward; a test can mark that cell as received to change where the guide
// begins.
struct MainMenuTutorialTest : TutorialManagerTest {
    Corvel::BattlePassConfig pass = Corvel::BattlePassConfig::Parse(
        R"({"TotalLevels":1,"Levels":[{"levelGUID":"3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a51","ExperienceToOpenLevel":20,
            "RegularCell":{"guid":"3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a52","reward":{"Type":"Money","Name":"Coins","Value":100}},
            "PremiumCell":{"guid":"3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a53"}}]})",
        "battle_pass.json");
    engine::RectTransform* passButton = nullptr;
    engine::RectTransform* passCard = nullptr;
    engine::RectTransform* skinsButton = nullptr;
    engine::RectTransform* skinCard = nullptr;
    engine::RectTransform* playButton = nullptr;

    // Builds the menu's elements, then the manager, then the guide, in that order: the guide's
    // links need the manager, and the elements must be there to be found. Anything that decides
    // where the guide starts, such as saved progress, has to be set before this call.
    void Start() {
        // Gives each target its own name, since steps and hand-overs depend on it. At 80 x 80
        // units the five elements don't overlap, so a tap hits just one.
        auto place = [&](const char* name, Vec2 at) {
            auto& rect = Target(at, {80.f, 80.f});
            rect.GetObject().SetName(name);
            return &rect;
        };
        passButton = place("PassButton", {500.f, 200.f});
        passCard = place("PassLevel0", {-300.f, 0.f});
        skinsButton = place("SkinsButton", {500.f, -100.f});
        skinCard = place("SkinCard1", {-100.f, -100.f});
        playButton = place("PlayButton", {500.f, -350.f});
        using Lumiro::Tutorial::TutorialSequenceEntry;
        // Three sequences find their target by name. "GetReward" and "DressSkin" have just an id,
        // so they wait for a card to be handed over; no test does that itself, which leaves it to
        // the guide.
        Make({{"OpenBP", {{.targetNames = {"PassButton"}}}},
              {"GetReward", {{.id = "RewardCard"}}},
              {"OpenTab", {{.targetNames = {"SkinsButton"}}}},
              {"DressSkin", {{.id = "SkinCard"}}},
              {"StartSecondLevel", {{.targetNames = {"PlayButton"}}}}});
        manager->GetObject().Add<Lumiro::Tutorial::MainMenuTutorial>(
            Lumiro::Tutorial::MainMenuTutorial::Links{
                .battlePassConfig = &pass, .userRepository = repository.get(), .tutorialManager = manager});
        Frame();
    }
    [[nodiscard]] std::vector<std::string> Running() const { return manager->Running(); }
};

TEST_F(MainMenuTutorialTest, RunsOnlyAfterTheFirstRaceAndIsDoneOnlyAtItsEnd) {
    Start();
    EXPECT_TRUE(Running().empty()) << "not before the first regular level was finished";

    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    // The guide sits on the manager's object and goes with it, so the second Start begins afresh
    // with the first level finished. The elements of the first Start remain, but the new ones
    // share their names and places, so a tap lands correctly on either copy.
    manager->GetObject().Destroy();
    Frame();
    Start();
    using Names = std::vector<std::string>;
    EXPECT_EQ(Running(), Names{"OpenBP"});
    Tap(*passButton);
    EXPECT_EQ(Running(), Names{"GetReward"});
    Tap(*passCard);
    EXPECT_EQ(Running(), Names{"OpenTab"});
    Tap(*skinsButton);
    EXPECT_EQ(Running(), Names{"DressSkin"});
    Run(0.6);  // the shop's cards come in before the second one is handed over
    Tap(*skinCard);
    EXPECT_EQ(Running(), Names{"StartSecondLevel"});
    // With the last sequence still running the guide doesn't count as complete; the tap on the
    // play button is what sets the flag.
    EXPECT_FALSE(Corvel::PlayerPrefsStorage::IsGuideComplete());
    Tap(*playButton);
    EXPECT_TRUE(Running().empty());
    EXPECT_TRUE(Corvel::PlayerPrefsStorage::IsGuideComplete());
}

TEST_F(MainMenuTutorialTest, AClaimedFirstPassRewardStartsAtTheSkinsShop) {
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    // The id is the regular cell's in the config above. With that reward taken, the pass sequences
    // have nothing left to teach and the guide begins at "OpenTab".
    repository->BattlePassProgress().AddReceivedCell("3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a52");
    Start();
    EXPECT_EQ(Running(), std::vector<std::string>{"OpenTab"});
}

TEST(TutorialSequencesFileTest, ReadsStepsAndRefusesBadOnesByPlace) {
    auto file = Lumiro::Tutorial::TutorialSequencesFile::Parse(
        R"({"MainMenu":[{"name":"OpenBP","steps":[{"target":"PassButton","appearDelay":0.25}]}],
            "Level":[{"name":"TryToJump","steps":[{"target":"JumpButton","blocksInteraction":false,
                      "swipeDirection":[0,1],"completeOnKeys":["Space","W"]}]}]})",
        "tutorials.json");
    ASSERT_EQ(file.mainMenu.size(), 1u);
    // The flag comes from the key being present in the text. The jump step gives no rotation, so
    // its matching flag stays false.
    EXPECT_TRUE(file.mainMenu[0].steps[0].useAppearDelay);
    EXPECT_FLOAT_EQ(file.mainMenu[0].steps[0].appearDelay, 0.25f);
    const auto& jump = file.level[0].steps[0];
    EXPECT_FALSE(jump.blocksInteraction);
    EXPECT_FALSE(jump.useCustomRotation);
    EXPECT_EQ(jump.swipeDirection, Vec2(0.f, 1.f));
    EXPECT_EQ(jump.completeOnKeys, (std::vector<std::string>{"Space", "W"}));

    // Each text is paired with the place its error must name: a step with neither id nor target, a
    // direction with one number, a sequence without a name, and a number where a boolean belongs.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"Level":[{"name":"A","steps":[{}]}]})", "Level[0].steps[0]"},
        {R"({"Level":[{"name":"A","steps":[{"id":"x","swipeDirection":[1]}]}]})", "swipeDirection"},
        {R"({"MainMenu":[{"steps":[]}]})", "MainMenu[0].name"},
        {R"({"MainMenu":[{"name":"A","steps":[{"id":"x","blocksInteraction":1}]}]})", "blocksInteraction"},
    };
    for (auto [text, place] : bad) {
        // Parse has to throw a DataError. If it returns, the next line records a failure and the
        // loop goes on to the remaining texts.
        try {
            (void)Lumiro::Tutorial::TutorialSequencesFile::Parse(text, "tutorials.json");
            ADD_FAILURE() << text;
        } catch (const Corvel::DataError& e) {
            // The message must hold both the place and the file name, so that whoever edits the
            // data can find the entry.
            EXPECT_NE(std::string(e.what()).find(place), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("tutorials.json"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace menus_test
