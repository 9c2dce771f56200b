// The players search: who joins where, the counter, one finish per search, and cancelling.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "menus/players_search/players_search_view.h"
#include "menus/players_search/search_player_card.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using Lumiro::BotUserData;
using Lumiro::PlayersSearchView;
using Lumiro::SearchPlayerCard;

struct PlayersSearchTest : MenusFixture {
    PlayersSearchView* view = nullptr;
    engine::Object* top = nullptr;
    engine::Object* bottom = nullptr;
    engine::Label* counter = nullptr;
    engine::Label* title = nullptr;
    int finished = 0;

    void SetUp() override {
        MenusFixture::SetUp();
        engine::Object& screen = Element("PlayersSearch", {1500.f, 900.f});
        top = &Element("TopRow", {1400.f, 300.f}, &screen);
        bottom = &Element("BottomRow", {1400.f, 300.f}, &screen);
        engine::Object& titleGroup = Element("Title", {900.f, 100.f}, &screen);
        title = &Element("Text", {700.f, 100.f}, &titleGroup).Add<engine::Label>("", 40.f);
        counter = &Element("Counter", {200.f, 100.f}, &titleGroup).Add<engine::Label>("", 40.f);
        engine::Object& complete = Element("Complete", {900.f, 100.f}, &screen);
        PlayersSearchView::Settings settings;
        // Slower than the controller tests on purpose of the counter: at 0.55 s the player stands
        // alone, and five rivals need at most five seconds.
        settings.botsConnectionInterval = {0.f, 0.f};  // each join within a second
        view = &screen.Add<PlayersSearchView>(settings);
        view->SetUserRepository(repository.get());
        view->SetParts(
            {.titleText = title,
             .titleCounter = counter,
             .searchTitleGroup = titleGroup.Get<engine::RectTransform>(),
             .titleSearchComplete = complete.Get<engine::RectTransform>(),
             .topPlayersGroup = top->Get<engine::RectTransform>(),
             .bottomPlayersGroup = bottom->Get<engine::RectTransform>(),
             .buildCard = [this](engine::Object& row) -> SearchPlayerCard& {
                 // A card with only its nickname label, the one part these tests read.
                 engine::Object& card = Element("Card", {300.f, 300.f}, &row);
                 auto& nick = Element("Nickname", {300.f, 60.f}, &card).Add<engine::Label>("", 30.f);
                 auto& c = card.Add<SearchPlayerCard>();
                 c.SetParts({.playerNicknameText = &nick});
                 return c;
             }});
        view->OnSearchFinished.Connect([this] { ++finished; });
        // Set before a test calls Initialize, so the first card can show it.
        repository->Profile().SetName("Me");
    }
    // Names count from 1, so "Rival1" is the first to join after the player.
    static std::vector<BotUserData> Bots(int n) {
        std::vector<BotUserData> bots(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) bots[static_cast<size_t>(i)].Nickname = "Rival" + std::to_string(i + 1);
        return bots;
    }
    // Cards are children of their row in joining order, so the index is the place in the row.
    static std::string Nick(engine::Object& row, size_t i) {
        return row.Child(i).Get<SearchPlayerCard>()->ShownNickname();
    }
};

TEST_F(PlayersSearchTest, ThePlayerThenFiveRivalsJoinTheRowsAndTheSearchFinishesOnce) {
    view->Initialize(Bots(5), 5);
    view->Show();
    // Early enough that only the player has joined. The total is 6 because the player is counted
    // with the five rivals.
    Run(0.55);
    EXPECT_EQ(counter->Text(), "1/6");
    ASSERT_EQ(top->ChildCount(), 1u);
    EXPECT_EQ(Nick(*top, 0), "Me");
    // rfind with position 0 can match only at the start, so this checks that the title begins with
    // the waiting text, whatever follows it.
    EXPECT_EQ(title->Text().rfind(PlayersSearchView::WaitingText, 0), 0u);
    Run(6.0);  // five joins of at most a second each
    EXPECT_EQ(counter->Text(), "6/6");
    // The top row fills first with the player and two rivals; the other three go to the bottom
    // row.
    ASSERT_EQ(top->ChildCount(), 3u);
    ASSERT_EQ(bottom->ChildCount(), 3u);
    EXPECT_EQ(Nick(*top, 1), "Rival1");
    EXPECT_EQ(Nick(*top, 2), "Rival2");
    EXPECT_EQ(Nick(*bottom, 0), "Rival3");
    EXPECT_EQ(Nick(*bottom, 2), "Rival5");
    // Leaves room for the pause of about 1.4 s before the finish; the three seconds further down
    // show that it does not repeat.
    Run(2.0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(view->SearchFinished());
    Run(3.0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayersSearchTest, TheFinishComesAboutOnePointFourSecondsAfterTheLastCard) {
    view->Initialize(Bots(5), 5);
    double lastCard = -1.0, finishAt = -1.0;
    view->OnSearchFinished.Connect([&] { finishAt = engine->GetTime().time; });
    // Stops at the finish, or after 600 frames (10 s) if it never comes. The last card is timed in
    // the frame where the count goes from 5 to 6.
    for (int i = 0; i < 60 * 10 && finishAt < 0.0; ++i) {
        int before = view->SpawnedPlayersCount();
        Frame();
        if (view->SpawnedPlayersCount() == 6 && before == 5) lastCard = engine->GetTime().time;
    }
    // Both times start at -1, so a missing event stops the test here before the difference is
    // taken.
    ASSERT_GT(lastCard, 0.0);
    ASSERT_GT(finishAt, 0.0);
    EXPECT_NEAR(finishAt - lastCard, 1.4, 0.1);
}

TEST_F(PlayersSearchTest, HideCancelsEveryTimerAndANewSearchDropsTheOldOnes) {
    view->Initialize(Bots(5), 5);
    view->Show();
    Run(1.0);
    view->Hide();
    Run(1.0);
    EXPECT_FALSE(view->GetObject().ActiveSelf());
    EXPECT_EQ(top->ChildCount() + bottom->ChildCount(), 0u) << "reset";
    // Longer than a whole search (five seconds of joins and 1.4 s), so a timer that survived Hide
    // would have fired by now.
    Run(8.0);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(view->SpawnedPlayersCount(), 0);

    // Two searches in a row: the first one's timers are gone, so one finish and six cards.
    view->GetObject().SetActive(true);
    view->Initialize(Bots(5), 5);
    Run(0.7);
    // Restarted 0.7 s into the first search. Timers left from it would add cards beyond six or
    // raise a second finish.
    view->Initialize(Bots(5), 5);
    Run(10.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(top->ChildCount() + bottom->ChildCount(), 6u);
}

TEST(SearchPlayerCardFitTest, ALongNicknameIsCutWithAnEllipsis) {
    // Ten units for each byte, so 270 holds exactly 27 characters.
    auto measure = [](const std::string& text) { return static_cast<float>(text.size()) * 10.f; };
    EXPECT_EQ(SearchPlayerCard::Fit("Short", 270.f, measure), "Short");
    // A text as wide as the limit still fits. At 40 letters the dots count too: 24 letters and 3
    // dots make 270.
    EXPECT_EQ(SearchPlayerCard::Fit(std::string(27, 'a'), 270.f, measure), std::string(27, 'a'));
    std::string cut(24, 'b');
    cut.append("...");
    EXPECT_EQ(SearchPlayerCard::Fit(std::string(40, 'b'), 270.f, measure), cut);
    // The dots alone need 30 and the limit is 20; they are returned all the same, with no letters
    // before them.
    EXPECT_EQ(SearchPlayerCard::Fit("abcdef", 20.f, measure), "...");
    // Whole letters only: a two-byte letter is never split.
    auto letters = [](const std::string& text) {
        return static_cast<float>(engine::DecodeUtf8(text).size()) * 10.f;
    };
    // Six letters measure 60 against a limit of 50, so two letters and three dots remain, each
    // letter keeping both its bytes.
    EXPECT_EQ(SearchPlayerCard::Fit("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 50.f, letters),
              "\xC3\xA9\xC3\xA9...");
}

}  // namespace
}  // namespace menus_test
