// The guided level's hints: which room shows and hides which text.
#include <gtest/gtest.h>

#include "../menus_fixture.h"
#include "engine/ui/label.h"
#include "foundation/kit/ui/label_text.h"
#include "menus/tutorial/gameplay_tutorial.h"

namespace menus_test {
namespace {

using Lumiro::Tutorial::GameplayTutorial;

struct GameplayTutorialTest : MenusFixture {
    // The hint starts inactive, so a test that later finds it shown knows the tutorial did it. Its
    // text is its name, which lets a failed check print which hint was wrong.
    engine::Handle<Brindle::TextLabel> Hint(const char* name) {
        engine::Object& o = Element(name, {800.f, 100.f});
        o.Add<engine::Label>().SetText(name);
        auto& label = o.Add<Brindle::LabelText>();
        o.SetActive(false);
        return &label;
    }
    // Runs one frame after adding the component, so start-up work is done before a test calls it.
    // Saved preferences that affect start-up must therefore be set before this call.
    GameplayTutorial& Make() {
        GameplayTutorial::Hints hints{.guideToMoveText = Hint("Move"),
                                      .guideToJumpText = Hint("Jump"),
                                      .guideToPushText = Hint("Push"),
                                      .guideToDangerObstacleText = Hint("Danger"),
                                      .guideToGraffitiText = Hint("Graffiti"),
                                      .guideContinueText = Hint("Continue"),
                                      .guideBrakingPlatformsText = Hint("Breaking"),
                                      .guideFallingObstaclesText = Hint("Falling"),
                                      .guideExplosiveBoxText = Hint("Explosive")};
        auto& tutorial =
            Scene().CreateObject("Tutorial").Add<GameplayTutorial>(GameplayTutorial::Links{.hints = hints});
        Frame();
        return tutorial;
    }
    // Reads only the object's own active flag, not its opacity or its parents. A hint that is
    // still fading out can count as shown, which is why the tests run some time before checking.
    static bool Shown(const engine::Handle<Brindle::TextLabel>& label) {
        return label->GetObject().ActiveSelf();
    }
};

TEST_F(GameplayTutorialTest, RoomHintsLastUntilThePlayerLeavesTheirRoom) {
    GameplayTutorial& tutorial = Make();
    const auto& h = tutorial.GetHints();
    int placeholder = 0;
    // A non-null address that matches no real room. It must never be dereferenced: if the
    // room-change handler starts reading the room, this needs to become a real object.
    auto* elsewhere = reinterpret_cast<Lumiro::Room::RoomInfo*>(&placeholder);  // only compared

    tutorial.OnPushBoxGuide();
    Run(0.5);
    EXPECT_TRUE(Shown(h.guideToPushText));
    tutorial.OnDangerObstaclesGuide();
    Run(0.5);
    EXPECT_FALSE(Shown(h.guideToPushText)) << "the danger hint replaces the push hint";
    EXPECT_TRUE(Shown(h.guideToDangerObstacleText));

    // Neither call is followed by a room change yet, so the single change below has to clear these
    // hints together with the danger hint.
    tutorial.OnBreakingPlatformGuide();
    tutorial.OnExplosiveBoxGuide();
    Run(0.5);
    tutorial.OnCharacterChangeRoom(elsewhere);
    Run(0.5);
    for (const auto* hint :
         {&h.guideToDangerObstacleText, &h.guideBrakingPlatformsText, &h.guideExplosiveBoxText})
        EXPECT_FALSE(Shown(*hint)) << (*hint)->Text();
    EXPECT_TRUE(Shown(h.guideContinueText)) << "leaving the explosive-box room says to go on";
    // With the 0.5 s already run this makes 2.0 s, still inside the 2.5 s display time. The next 1
    // s brings it to 3.0 s, past the end.
    Run(1.5);
    EXPECT_TRUE(Shown(h.guideContinueText));
    Run(1.);
    EXPECT_FALSE(Shown(h.guideContinueText)) << "for 2.5 s";

    // A null room is also a valid argument, and here it arrives when the room hints are already
    // hidden.
    tutorial.OnCharacterChangeRoom(nullptr);
    Run(0.5);
    EXPECT_FALSE(Shown(h.guideContinueText)) << "a hint that was hidden is not shown again by a room change";
    // Two hints are requested so that hiding everything is tried on more than one text.
    tutorial.OnFallingObstacleGuide();
    tutorial.OnPushBoxGuide();
    Run(0.5);
    tutorial.HideAllTexts();
    Run(0.5);
    EXPECT_FALSE(Shown(h.guideFallingObstaclesText));
    EXPECT_FALSE(Shown(h.guideToPushText));
}

// The spray's finger may still wait when the cat crosses the finish; the hint that follows it must not
// come up over the reward panel.
TEST_F(GameplayTutorialTest, NoHintShowsOnceTheLevelHasFinished) {
    GameplayTutorial& tutorial = Make();
    const auto& h = tutorial.GetHints();
    tutorial.OnBreakingPlatformGuide();
    Run(0.5);
    // Stops the test if the hint never appeared, since its absence after the finish would then
    // prove nothing.
    ASSERT_TRUE(Shown(h.guideBrakingPlatformsText));
    tutorial.StartRoutine(tutorial.OnLevelFinishedAsync());
    Run(0.5);
    EXPECT_FALSE(Shown(h.guideBrakingPlatformsText)) << "the finish hides the hints";
    // These requests arrive after the finish and must be ignored. The run that follows gives a
    // delayed hint time to appear and be caught.
    tutorial.OnExplosiveBoxGuide();
    tutorial.OnFallingObstacleGuide();
    Run(0.5);
    EXPECT_FALSE(Shown(h.guideExplosiveBoxText));
    EXPECT_FALSE(Shown(h.guideFallingObstaclesText));
}

TEST_F(GameplayTutorialTest, IsOffOnceTheFirstRegularLevelWasFinished) {
    // Has to come before Make, whose frame lets the tutorial read the flag and switch its own
    // object off.
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    GameplayTutorial& tutorial = Make();
    EXPECT_FALSE(tutorial.GetObject().ActiveSelf());
}

}  // namespace
}  // namespace menus_test
