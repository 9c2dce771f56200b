// The level carousel: where it opens, the arrows, swipes, snaps, the random card, best times and taps.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/ui/main_menu_controller.h"
#include "menus/level_select/level_card_view.h"
#include "menus/level_select/levels_scroller_view.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using Lumiro::LevelManagement::GlobalLevelsData;
using Lumiro::LevelManagement::LevelDifficulty;
using Lumiro::LevelManagement::LevelsPack;
using Lumiro::LevelManagement::LevelTemplate;
using Lumiro::LevelManagement::LevelViewData;
using Lumiro::UI::LevelCardView;
using Lumiro::UI::LevelsScrollerView;

// Stands in for the menu's controller and counts the searches; the other calls do nothing.
class CountingController final : public Lumiro::UI::IMainMenuController {
public:
    int searches = 0;
    void SetUp() override {}
    void HideScreens() override {}
    void StartSearch() override { ++searches; }
    void StartSearchWithInstantShow() override {}
};

/// The menu's own controller is a component of the menu scene, which can end while a card's press
/// pulse still runs.
class ControllerComponent final : public engine::Component, public Lumiro::UI::IMainMenuController {
public:
    // The counter lives outside the component because the test reads it after the component is
    // destroyed. It must be set before a search can start, as StartSearch dereferences it
    // unchecked.
    int* searches = nullptr;
    void SetUp() override {}
    void HideScreens() override {}
    void StartSearch() override { ++*searches; }
    void StartSearchWithInstantShow() override {}
};

// Levels have the indices 0 to 9, so index 10, equal to LevelCount, is the random card at the
// right end.
constexpr int LevelCount = 10;

// Builds ten levels and, apart from them, the guide level, which is passed on its own and takes no
// index in the list.
std::shared_ptr<LevelsPack> Pack() {
    std::vector<LevelViewData> list;
    const LevelDifficulty difficulties[] = {LevelDifficulty::Easy, LevelDifficulty::Medium,
                                            LevelDifficulty::Hard, LevelDifficulty::Impossible};
    for (int i = 0; i < LevelCount; ++i) {
        auto level = std::make_shared<LevelTemplate>();
        level->levelId = "level-" + std::to_string(i);
        // The four difficulties repeat through the list: level 2 is Hard, and level 9 gives 9 % 4
        // = 1, which is Medium. The card test relies on this.
        level->levelDifficulty = difficulties[i % 4];
        list.emplace_back(level);
    }
    auto guide = std::make_shared<LevelTemplate>();
    guide->isGuideLevel = true;
    return std::make_shared<LevelsPack>(std::move(list), LevelViewData(guide));
}

// Wires a real scroller to hand-made cards and arrows. SetUp stops short of opening it, so that a
// test can first change the profile, the records or the current level and then call Open.
struct LevelCarouselTest : MenusFixture {
    std::unique_ptr<GlobalLevelsData> levels;
    LevelsScrollerView* view = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    CountingController controller;
    std::vector<int> changes;

    void SetUp() override {
        // The base set-up comes first because the next line already uses the repository.
        MenusFixture::SetUp();
        repository->Profile().SetLevel(3);  // levels 0 to 2 open
        levels = std::make_unique<GlobalLevelsData>(Pack(), repository);
        engine::Object& screen = Element("LevelsScroller", {1920.f, 1080.f});
        engine::Object& cards = Element("Cards", {420.f, 580.f}, &screen);
        left = &Element("LeftArrow", {100.f, 100.f}, &screen).Add<engine::Button>();
        right = &Element("RightArrow", {100.f, 100.f}, &screen).Add<engine::Button>();
        view = &screen.Add<LevelsScrollerView>();
        view->SetServices(levels.get(), repository.get());
        view->SetParts(
            {.levelsContainer = cards.Get<engine::RectTransform>(),
             .leftArrow = left,
             .rightArrow = right,
             .buildCard = [this](engine::Object& container) -> LevelCardView& { return Card(container); },
             .cardWidth = 420.f});
        // Connected before the carousel opens, so a change reported by the opening itself would be
        // caught in the list.
        view->LevelChanged.Connect([this](int level) { changes.push_back(level); });
    }
    // The scroller calls this through buildCard to get a card inside its container. One test also
    // calls it directly, to make a card that belongs to no carousel.
    LevelCardView& Card(engine::Object& container) {
        engine::Object& card = Element("LevelCard", {420.f, 580.f}, &container);
        // Each text gets an object of its own under the card, and the returned pointer goes
        // straight into the card's parts.
        auto label = [&](const char* name) {
            return &Element(name, {300.f, 60.f}, &card).Add<engine::Label>("", 30.f);
        };
        auto& c = card.Add<LevelCardView>();
        c.SetParts({.levelNameText = label("Name"),
                    .difficultyText = label("Difficulty"),
                    .bestTimeText = label("BestTimeText"),
                    .lockStateObjectText = label("LockText"),
                    .bestTimeRect = &Element("BestTime", {}, &card),
                    .levelLockRect = &Element("Lock", {}, &card)});
        return c;
    }
    // Initialize hands over the controller and RefreshState then picks the centre card. Tests call
    // RefreshState again on its own after changing the profile.
    void Open() {
        view->Initialize(&controller);
        view->RefreshState();
    }
    // Only x varies, since the swipe tests compare the horizontal distance between down and up.
    static engine::PointerEvent At(float x) {
        engine::PointerEvent e;
        e.position = {x, 500.f};
        return e;
    }
    // CardAt's result is dereferenced unchecked, so the centre card must exist, which means after
    // Open.
    LevelCardView& Centre() { return *view->CardAt(view->CurrentCenterIndex()); }
};

TEST_F(LevelCarouselTest, BeforeTheTutorialItOpensOnTheFirstLevelAfterItOnTheLastUnlocked) {
    // A stored index of 2 must not win: with the guide not complete, opening puts both the centre
    // and the stored index back to 0.
    levels->SetCurrentLevelIndex(2);
    Open();
    EXPECT_EQ(view->CurrentCenterIndex(), 0);
    EXPECT_EQ(levels->CurrentLevelIndex(), 0);
    EXPECT_FALSE(left->Interactable());
    EXPECT_TRUE(changes.empty()) << "opening reports nothing";

    Corvel::PlayerPrefsStorage::SetGuideComplete();
    // The same view is refreshed rather than rebuilt. With player level 3 the last open level is
    // index 2, so the centre moves there.
    view->RefreshState();
    EXPECT_EQ(view->CurrentCenterIndex(), 2);
    EXPECT_EQ(levels->CurrentLevelIndex(), 2);
    EXPECT_TRUE(left->Interactable());
    EXPECT_TRUE(Centre().IsActive());
    // Seven is the centre plus three on each side. Around index 2 the left side is cut off at 0,
    // so the cards run from 0 to 5 and there are six.
    EXPECT_LE(view->VisibleCards().size(), 7u);
    EXPECT_EQ(view->VisibleCards().begin()->first, 0);
    EXPECT_EQ(view->VisibleCards().rbegin()->first, 5) << "three cards each side of the centre";
}

TEST_F(LevelCarouselTest, ASwipeOfTenPixelsMovesOneCardAgainstTheFinger) {
    Open();
    // The distances sit on both sides of the limit: 500 - 491 = 9 is ignored and 500 - 490 = 10
    // counts.
    auto down = At(500.f), up = At(491.f);
    view->OnPointerDown(down);
    view->OnPointerUp(up);
    // The desired index changes as soon as the finger lifts, while the current index and the
    // report follow when the snap ends. That is why no time has to pass before this check.
    EXPECT_EQ(view->DesiredCenterIndex(), 0) << "9 px is no swipe";
    up = At(490.f);
    view->OnPointerDown(down);
    view->OnPointerUp(up);
    EXPECT_EQ(view->DesiredCenterIndex(), 1) << "a finger moving left brings the next card";
    // The snap has to finish before the next swipe, or its change to card 1 would not be reported.
    Run(0.3);
    // This swipe goes 200 pixels to the right and still moves a single card, back from 1 to 0.
    up = At(700.f);
    view->OnPointerDown(down);
    view->OnPointerUp(up);
    Run(0.3);
    EXPECT_EQ(view->CurrentCenterIndex(), 0);
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
    EXPECT_EQ(levels->CurrentLevelIndex(), 0) << "the carousel only reports; the controller selects";
}

TEST_F(LevelCarouselTest, QuickArrowPressesAddUpAndTheEndsDisableTheirArrow) {
    Open();
    for (int i = 0; i < 3; ++i) {
        // The presses come one frame apart, before a snap can end, so each must add to the desired
        // index and not to the current one: 0, 1, 2, 3.
        right->Press();
        Frame();
    }
    Run(0.4);
    EXPECT_EQ(view->CurrentCenterIndex(), 3);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), 3);
    EXPECT_EQ(changes.size(), 1u) << "only the last snap completed";

    view->ScrollToCard(LevelCount);
    Run(0.4);
    EXPECT_EQ(view->CurrentCenterIndex(), LevelCount);
    EXPECT_FALSE(right->Interactable());
    EXPECT_TRUE(left->Interactable());
}

TEST_F(LevelCarouselTest, CardsShowNameDifficultyLockAndBestTime) {
    // Written before the cards exist. The record holds milliseconds and the card shows hundredths,
    // so 01:05.250 reads 01:05:25.
    repository->GameLevel().Get("level-0", true)->TimeRecord = "01:05.250";
    Open();
    // Card 9 lies outside the three cards beside centre 0, so the carousel must scroll before it
    // can be looked up.
    view->ScrollToCard(LevelCount);
    Run(0.4);
    LevelCardView& first = *view->CardAt(LevelCount - 1);
    EXPECT_EQ(first.DifficultyText(), "Medium");
    EXPECT_EQ(first.NameText(), "Laboratory 2");
    EXPECT_TRUE(first.ShowsLock());
    LevelCardView& random = *view->CardAt(LevelCount);
    EXPECT_TRUE(random.IsRandomLevelCard());
    EXPECT_EQ(random.NameText(), "Random Location");
    EXPECT_EQ(random.DifficultyText(), "Hard");
    EXPECT_TRUE(random.IsLocked()) << "locked while the player level is below the level count";
    EXPECT_FALSE(random.ShowsBestTime());
    // The random card reports a real level in place of its own index 10. The allowed range is 0 to
    // 10 - 2 = 8.
    EXPECT_GE(changes.back(), 0);
    EXPECT_LE(changes.back(), LevelCount - 2) << "the random card never stands for the last level";

    view->ScrollToCard(0);
    Run(0.4);
    // Cards are looked up afresh after the scroll, because first and random lie outside the range
    // around card 0.
    EXPECT_TRUE(view->CardAt(0)->ShowsBestTime());
    EXPECT_EQ(view->CardAt(0)->BestTimeText(), "01:05:25");
    EXPECT_EQ(view->CardAt(2)->NameText(), "Laboratory Pro");
    EXPECT_FALSE(view->CardAt(1)->ShowsBestTime()) << "no record, no best time";
}

TEST_F(LevelCarouselTest, TheCentreCardStartsOneSearchHoweverOftenItIsTappedAndALockedOneNone) {
    Open();
    // Calls the card's own handlers, down before click, without going through the screen. Three
    // taps in a row therefore fall within the same frame.
    auto tap = [&](LevelCardView& card) {
        auto e = At(960.f);
        card.OnPointerDown(e);
        card.OnPointerClick(e);
    };
    tap(Centre());
    tap(Centre());
    tap(Centre());
    // The search starts only after the press pulse, so the count is read once that has had time to
    // end.
    Run(0.7);
    EXPECT_EQ(controller.searches, 1);

    // If this tap also started a search, the count checked further down would be 2.
    tap(*view->CardAt(1));  // a side card comes to the centre
    Run(0.3);
    EXPECT_EQ(view->CurrentCenterIndex(), 1);

    view->ScrollToCard(3);
    Run(0.3);
    tap(Centre());
    Run(0.7);
    EXPECT_EQ(controller.searches, 1) << "level 4 is locked";

    // A card shown outside a carousel takes no taps.
    auto& lone = Card(*canvas);
    // Set up as unlocked and active, so neither a lock nor an inactive state can explain why its
    // taps do nothing.
    lone.Initialize({.levelIndex = 1, .isLocked = false});
    lone.SetActiveState(true);
    tap(lone);
    Run(0.7);
    EXPECT_EQ(controller.searches, 1);
}

TEST_F(LevelCarouselTest, ACardPressedAsItsControllerEndsNeverCallsIt) {
    int searches = 0;
    engine::Object& holder = Element("Controller", {10.f, 10.f});
    auto& ending = holder.Add<ControllerComponent>();
    ending.searches = &searches;
    // Repeats Open with the controller that is about to end in place of the fixture's own.
    view->Initialize(&ending);
    view->RefreshState();
    auto e = At(960.f);
    Centre().OnPointerDown(e);
    Centre().OnPointerClick(e);
    // Destroyed after the click but before a frame has passed, so the search is still waiting on
    // the pulse. The wait below is as long as the one that yields a search in the test above.
    holder.Destroy();
    Run(0.7);
    EXPECT_EQ(searches, 0);
}

}  // namespace
}  // namespace menus_test
