/*
 * Follows the reward panel from the finish to the payout. Finish fills the tally, the opened panel
 * offers an ad that multiplies the reward or a plain claim, and either way out pays once and leads
 * on to the experience screen. The tests read the balances in the repository, not only the texts,
 * and decide themselves when an ad ends and whether it was earned.
 */
#include "menus/level_end/level_end_fixture.h"

#include "engine/scene/object.h"
#include "foundation/template/repository/profile_accessor.h"
#include "menus/kit/toast.h"
#include "menus/level_end/reward_card.h"
#include "menus/level_end/roulette_arrow.h"

namespace Lumiro::UI::testing {
namespace {

using WinPanelViewTest = LevelEndScreens;

TEST_F(WinPanelViewTest, AnEarnedAdPaysCoinsAndGemsTimesTheSectionUnderTheArrow) {
    Finish(1);  // 40 coins, 2 gems, 10 stars, 100 experience
    OpenPanel();
    RouletteArrow& arrow = Must(panel.GetParts().rouletteArrow.Get());
    // Set after the opening, since the arrow keeps moving by itself. The assertion confirms the
    // section before the tap depends on it.
    arrow.SetProgress(0.5f);  // the middle section, x5
    ASSERT_EQ(arrow.Multiplier(), 5);
    fingers.Frame();
    EXPECT_EQ(TextOf("LevelEndCanvas/WinPanelView/RewardPanel/MultiplierButton/Label"), "GET x5");

    Tap("LevelEndCanvas/WinPanelView/RewardPanel/MultiplierButton");
    ASSERT_EQ(ads.shown, 1);
    // Opening the ad pays nothing yet; the payout waits for this callback. The balances become 40
    // x 5 = 200 and 2 x 5 = 10.
    ads.Finish(true);
    Run(5.0);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Gems(), 10);
    // The experience screen is open (and has hidden the panel); a late claim pays nothing more.
    EXPECT_TRUE(Find("LevelEndCanvas/LevelProgressView").ActiveInHierarchy());
    EXPECT_FALSE(panelRoot.GetObject().ActiveSelf());
    panel.Claim();
    EXPECT_EQ(Coins(), 200);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WinPanelViewTest, OneClaimHoweverTheTapsComeAndAClosedAdPaysNothing) {
    Finish(2);  // 30 coins, 1 gem
    OpenPanel();
    Tap("LevelEndCanvas/WinPanelView/RewardPanel/MultiplierButton");
    // Closing the ad early must leave the panel usable: nothing is paid, the arrow moves again and
    // the plain claim below still works.
    ads.Finish(false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_GT(Must(panel.GetParts().rouletteArrow.Get()).CurrentSpeed(), 0.f);

    for (int i = 0; i < 3; ++i) Tap("LevelEndCanvas/WinPanelView/RewardPanel/NoThanksButton");
    Tap("LevelEndCanvas/WinPanelView/RewardPanel/MultiplierButton");
    // The claim has closed the offer, so the tap above opens no ad and this finds no callback to
    // run. The balance stays at 30, where an extra payout would raise it.
    ads.Finish(true);
    Run(1.0);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(rewards.CollectedMoney(), 0);  // the tally is cleared
}

TEST_F(WinPanelViewTest, WithoutAnAdTheHintShowsAndTheArrowGoesOn) {
    ads.available = false;
    Finish(3);
    OpenPanel();
    Tap("LevelEndCanvas/WinPanelView/RewardPanel/MultiplierButton");
    EXPECT_EQ(ads.shown, 0);
    // The tap must not fall back to the plain claim, which would have paid third place's 20 coins.
    EXPECT_EQ(Coins(), 0);
    Kit::Toast& hint = Must(panel.GetParts().tooltipHint.Get());
    EXPECT_TRUE(hint.GetObject().ActiveInHierarchy());
    EXPECT_EQ(Must(hint.Label()).Text(), "Reward is not available at the moment");
    EXPECT_GT(Must(panel.GetParts().rouletteArrow.Get()).CurrentSpeed(), 0.f);
}

TEST_F(WinPanelViewTest, CardsShowTheTallyAndAZeroCardIsHidden) {
    Finish(4, 7);  // 7 picked up + 10, no gems, a cup background
    // Initialize and Show are called directly because the values must be right after one frame,
    // without the long wait in OpenPanel.
    panel.Initialize();
    panel.Show();
    fingers.Frame();
    EXPECT_EQ(TextOf("LevelEndCanvas/WinPanelView/RewardPanel/Rewards/MoneyCard/Face/Value"), "+17");
    EXPECT_FALSE(Must(panel.GetParts().rewardCards[1].Get()).GetObject().ActiveSelf());  // the gems
    EXPECT_EQ(TextOf("LevelEndCanvas/WinPanelView/RewardPanel/FinishPlace/PlaceText"), "4");
    EXPECT_TRUE(Find("LevelEndCanvas/WinPanelView/RewardPanel/FinishPlace/CupBackground").ActiveSelf());
    // Fourth place shows its number on the plain background, so the first of the cup pictures
    // stays off.
    EXPECT_FALSE(Must(panel.GetParts().cupsRect[0].Get()).ActiveSelf());
}

TEST_F(WinPanelViewTest, TheFirstRewardReachesTheProfileOnceAndTheExperienceScreenShowsIt) {
    level.index = 0;  // the first regular level pays 20 stars and 150 experience once, at the finish
    Finish(1);
    ASSERT_TRUE(repository->Profile().FirstRewardTaken());
    // The 150 experience equals the cost of level 1, so the profile is at level 2 with 0 left
    // before the panel even opens. The same values after the claim show that it was not credited
    // twice.
    ASSERT_EQ(repository->Profile().Level(), 2);
    OpenPanel();
    Tap("LevelEndCanvas/WinPanelView/RewardPanel/NoThanksButton");
    EXPECT_EQ(repository->Profile().Level(), 2);
    EXPECT_FLOAT_EQ(repository->Profile().Experience(), 0.f);
    // The screen starts from level 1 and fills the 150 to level 2.
    EXPECT_EQ(TextOf("LevelEndCanvas/LevelProgressView/ExperiencePanel/LevelBadge/LevelText"), "1");
    Run(8.0);
    EXPECT_EQ(experience.ShownLevel(), 2);
    EXPECT_EQ(TextOf("LevelEndCanvas/LevelProgressView/ExperiencePanel/XpBar/XpText"), "0/225");
}

TEST_F(WinPanelViewTest, LaterRacesCreditStarsAndExperienceAtTheClaim) {
    // With the first reward marked as taken, the race pays by the table: 100 experience, which is
    // below the 150 for level 2 and so stays as experience, and 40 coins without a multiplier.
    repository->Profile().SetFirstRewardTaken(true);
    Finish(1);
    OpenPanel();
    Tap("LevelEndCanvas/WinPanelView/RewardPanel/NoThanksButton");
    EXPECT_FLOAT_EQ(repository->Profile().Experience(), 100.f);
    EXPECT_EQ(Coins(), 40);
}

}  // namespace
}  // namespace Lumiro::UI::testing
