/*
 * Feeds the experience screen a gain, a starting experience and a starting level, lets its
 * animation run and reads back the level, the texts and the stored profile. Each test calls
 * Initialize again on the same screen, so a second opening must start from its own numbers and
 * carry nothing over. The waits have to outlast the filling of the bars, because the final texts
 * appear only then.
 */
#include "menus/level_end/level_end_fixture.h"

#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/repository/profile_accessor.h"

namespace Lumiro::UI::testing {
namespace {

using LevelProgressViewTest = LevelEndScreens;

constexpr const char* XpText = "LevelEndCanvas/LevelProgressView/ExperiencePanel/XpBar/XpText";
constexpr const char* LevelText = "LevelEndCanvas/LevelProgressView/ExperiencePanel/LevelBadge/LevelText";

TEST_F(LevelProgressViewTest, EachFullBarIsALevelUpMeasuredAgainstTheNextLevelsCost) {
    struct Case {
        float gained, experience;
        int level;
        int shownLevel;
        std::string text;
    };
    // Levels 1, 2 and 3 cost 150, 225 and 338. A bar filled exactly moves on, so 150 gained reads
    // 0/225 and not 150/150. In the second case 100 + 300 = 400, and 400 - 150 - 225 leaves 25.
    for (const Case& c : {Case{150.f, 0.f, 1, 2, "0/225"},     // exactly one bar
                          Case{300.f, 100.f, 1, 3, "25/338"},  // 50 to level 2, 225 to 3, 25 of 338
                          Case{0.f, 40.f, 1, 1, "40/150"},     // nothing to fill
                          Case{221700.f, 0.f, 18, 19, "MAX"},  // the last level reads MAX
                          Case{90.f, 10.f, 19, 19, "MAX"}}) {
        SCOPED_TRACE(c.text);
        experience.Initialize(c.gained, c.experience, c.level);
        experience.Show();
        Run(12.0);
        EXPECT_EQ(experience.ShownLevel(), c.shownLevel);
        EXPECT_EQ(TextOf(LevelText), std::to_string(c.shownLevel));
        std::string text = TextOf(XpText);
        // Only the end of the label is compared, so text in front of the numbers is allowed. The
        // min keeps the unsigned subtraction from wrapping when the label is shorter than
        // expected.
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), c.text.size())), c.text);
    }
}

TEST_F(LevelProgressViewTest, TheStoredLevelOnlyEverGoesUp) {
    std::vector<int> stored;
    repository->Profile().SetLevel(3);  // the claim has credited two levels already
    // Connected after the level is set to 3, so the list holds only what the screen stores.
    repository->Profile().OnLevelChanged.Connect([&] { stored.push_back(repository->Profile().Level()); });
    // 400 - 150 - 225 leaves 25, so the screen climbs from 1 through 2 to 3. Neither is above the
    // stored 3, so nothing may be written.
    experience.Initialize(400.f, 0.f, 1);
    experience.Show();
    Run(14.0);
    EXPECT_EQ(experience.ShownLevel(), 3);
    EXPECT_TRUE(stored.empty());

    // On the guided level nothing was credited: the screen's level-up is what reaches the profile.
    repository->Profile().SetLevel(1);
    // Drops whatever the return to level 1 has just recorded.
    stored.clear();
    experience.Initialize(150.f, 0.f, 1);
    experience.Show();
    Run(10.0);
    EXPECT_EQ(stored, std::vector<int>{2});
}

TEST_F(LevelProgressViewTest, NextMatchMarksTheNextMatchOnceAndBackDoesNot) {
    auto& runtime = Corvel::AppRuntimeData::Instance(engine.GetWorld());
    // Ten experience is far below the 150 of level 1, so no level-up delays the buttons.
    experience.Initialize(10.f, 0.f, 1);
    experience.Show();
    Run(3.0);
    Tap("LevelEndCanvas/LevelProgressView/ExperiencePanel/BackButton");
    EXPECT_FALSE(runtime.StartNextMatch);
    EXPECT_TRUE(experience.Left());

    // The screen was left through Back; setting it up again must make its buttons work once more.
    experience.Initialize(10.f, 0.f, 1);
    experience.Show();
    Run(3.0);
    for (int i = 0; i < 3; ++i) Tap("LevelEndCanvas/LevelProgressView/ExperiencePanel/NextMatchButton");
    EXPECT_TRUE(runtime.StartNextMatch);
    EXPECT_FALSE(runtime.GameStartedFromGuideLevel);
}

}  // namespace
}  // namespace Lumiro::UI::testing
