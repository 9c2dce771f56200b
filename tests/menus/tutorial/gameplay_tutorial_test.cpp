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
    engine::Handle<Brindle::TextLabel> Hint(const char* name) {
        engine::Object& o = Element(name, {800.f, 100.f});
        o.Add<engine::Label>().SetText(name);
        auto& label = o.Add<Brindle::LabelText>();
        o.SetActive(false);
        return &label;
    }
    GameplayTutorial& Make() {
        GameplayTutorial::Hints hints{.move = Hint("Move"),
                                      .jump = Hint("Jump"),
                                      .push = Hint("Push"),
                                      .dangerObstacle = Hint("Danger"),
                                      .graffiti = Hint("Graffiti"),
                                      .continueOn = Hint("Continue"),
                                      .breakingPlatforms = Hint("Breaking"),
                                      .fallingObstacles = Hint("Falling"),
                                      .explosiveBox = Hint("Explosive")};
        auto& tutorial =
            Scene().CreateObject("Tutorial").Add<GameplayTutorial>(GameplayTutorial::Links{.hints = hints});
        Frame();
        return tutorial;
    }
    static bool Shown(const engine::Handle<Brindle::TextLabel>& label) {
        return label->GetObject().ActiveSelf();
    }
};

TEST_F(GameplayTutorialTest, RoomHintsLastUntilThePlayerLeavesTheirRoom) {
    GameplayTutorial& tutorial = Make();
    const auto& h = tutorial.GetHints();
    int placeholder = 0;
    auto* elsewhere = reinterpret_cast<Lumiro::Room::RoomInfo*>(&placeholder);  // only compared

    tutorial.OnPushBoxGuide();
    Run(0.5);
    EXPECT_TRUE(Shown(h.push));
    tutorial.OnDangerObstaclesGuide();
    Run(0.5);
    EXPECT_FALSE(Shown(h.push)) << "the danger hint replaces the push hint";
    EXPECT_TRUE(Shown(h.dangerObstacle));

    tutorial.OnBreakingPlatformGuide();
    tutorial.OnExplosiveBoxGuide();
    Run(0.5);
    tutorial.OnCharacterChangeRoom(elsewhere);
    Run(0.5);
    for (const auto* hint : {&h.dangerObstacle, &h.breakingPlatforms, &h.explosiveBox})
        EXPECT_FALSE(Shown(*hint)) << (*hint)->Text();
    EXPECT_TRUE(Shown(h.continueOn)) << "leaving the explosive-box room says to go on";
    Run(1.5);
    EXPECT_TRUE(Shown(h.continueOn));
    Run(1.);
    EXPECT_FALSE(Shown(h.continueOn)) << "for 2.5 s";

    tutorial.OnCharacterChangeRoom(nullptr);
    Run(0.5);
    EXPECT_FALSE(Shown(h.continueOn)) << "a hint that was hidden is not shown again by a room change";
    tutorial.OnFallingObstacleGuide();
    tutorial.OnPushBoxGuide();
    Run(0.5);
    tutorial.HideAllTexts();
    Run(0.5);
    EXPECT_FALSE(Shown(h.fallingObstacles));
    EXPECT_FALSE(Shown(h.push));
}

TEST_F(GameplayTutorialTest, IsOffOnceTheFirstRegularLevelWasFinished) {
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    GameplayTutorial& tutorial = Make();
    EXPECT_FALSE(tutorial.GetObject().ActiveSelf());
}

}  // namespace
}  // namespace menus_test
