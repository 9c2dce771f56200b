// The shared interface widgets: the tooltip's timing, the purse's boxes and 64-bit counters, the
// sliding bar, the day countdown and the swipe-safe card handler.
#include <gtest/gtest.h>

#include <chrono>

#include "../menus_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menus/widgets/currency_view.h"
#include "menus/widgets/end_of_day_timer.h"
#include "menus/widgets/slider_mover.h"
#include "menus/widgets/swipe_provider_handler.h"
#include "menus/widgets/tooltip_hint.h"

namespace menus_test {
namespace {

using Lumiro::UI::CurrencyView;
using Lumiro::UI::TooltipHint;
using Category = Corvel::Repository::CurrencyAccessor::Category;

TEST(TooltipHintTimingTest, DisplayTimeGrowsWithLengthWithinItsBounds) {
    struct Case {
        size_t length;
        float seconds;
    };
    for (Case c : {Case{0, 1.2f}, Case{21, 1.2f}, Case{45, 2.f}, Case{135, 5.f}, Case{400, 5.f}}) {
        EXPECT_FLOAT_EQ(TooltipHint::DisplaySeconds(std::string(c.length, 'a')), c.seconds) << c.length;
    }
    // UTF-16 units: a letter outside the basic plane counts twice, an accented one once.
    std::string wide(30, 'a'), accented(30, 'a');
    // Adds four bytes that count as two units, so 30 + 2 = 32; the line below adds two bytes that
    // count as one, giving 31. Counting bytes would give 34 and 32. Both lengths lie above the
    // minimum, where a difference of one unit still shows.
    wide.append("\xF0\x9F\x98\x80");
    accented.append("\xC3\xA9");
    EXPECT_FLOAT_EQ(TooltipHint::DisplaySeconds(wide), 32.f / 30.f + 0.5f);
    EXPECT_FLOAT_EQ(TooltipHint::DisplaySeconds(accented), 31.f / 30.f + 0.5f);
}

struct WidgetsTest : MenusFixture {};

// The second message arrives while the first is still showing and has to start the timing over
// instead of sharing what is left of it.
TEST_F(WidgetsTest, ASecondTooltipRestartsTheFadeAndTheTooltipHidesAfterItsTime) {
    engine::Object& tooltip = Element("Tooltip", {600.f, 100.f});
    engine::Object& pill = Element("Pill", {100.f, 100.f}, &tooltip);
    auto& text = pill.Add<engine::Label>("", 40.f);
    auto& hint = tooltip.Add<TooltipHint>();
    hint.SetParts(&text, pill.Get<engine::RectTransform>());
    // Hidden before the first Show, so the check after it proves that showing a message activates
    // the object.
    tooltip.SetActive(false);

    hint.Show("First");
    ASSERT_TRUE(tooltip.ActiveSelf());
    Run(1.0);  // faded in and showing
    EXPECT_NEAR(hint.Group()->Alpha(), 1.f, 1e-3f);
    hint.Show("Second message");
    EXPECT_EQ(hint.Text(), "Second message");
    EXPECT_FLOAT_EQ(hint.Group()->Alpha(), 0.f) << "the fade-in starts again from 0";
    EXPECT_GT(pill.Get<engine::RectTransform>()->SizeDelta().x, 40.f) << "the pill fits the text and padding";
    // Fade-in, the minimum display time and part of the fade-out. This point is 2.8 s after the
    // first Show, while a tooltip is gone within 2.2 s of its own, so a timer left over from the
    // first message would have hidden it by now.
    Run(0.4 + 1.2 + 0.2);
    EXPECT_TRUE(tooltip.ActiveSelf()) << "still fading out";
    Run(0.4);
    EXPECT_FALSE(tooltip.ActiveSelf());
}

// The box keeps its base width up to four characters, then grows 30 per extra one until it reaches
// 310. Seven characters give 200 + 3 x 30 = 290; ten would give 380 and are held at 310.
TEST(CurrencyViewWidthTest, BoxesGrowPastTheDefaultDigitsUpToTheirMaximum) {
    struct Case {
        int characters;
        float width;
    };
    for (Case c : {Case{1, 200.f}, Case{4, 200.f}, Case{5, 230.f}, Case{7, 290.f}, Case{10, 310.f}})
        EXPECT_FLOAT_EQ(CurrencyView::BoxWidth(c.characters, 30.f, 200.f, 4, 310.f), c.width) << c.characters;
    EXPECT_FLOAT_EQ(CurrencyView::BoxWidth(3, 30.f, 400.f, 4, 310.f), 310.f)
        << "a base wider than the maximum";
    EXPECT_EQ(CurrencyView::ParseShown("+125"), 125);
    // Text that is not a number from start to end counts as 0; the leading 12 is not used.
    EXPECT_EQ(CurrencyView::ParseShown("12a"), 0);
    EXPECT_EQ(CurrencyView::ParseShown(""), 0);
}

// Builds a purse with two boxes on the canvas. The tests work on the money box, which carries the
// shop button, with its label as a child.
struct CurrencyViewTest : MenusFixture {
    engine::Object* money = nullptr;
    engine::Label* moneyText = nullptr;
    CurrencyView* view = nullptr;
    engine::Button* moneyButton = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        money = &Element("Coins", {200.f, 90.f});
        engine::Object& label = Element("CoinsText", {200.f, 90.f}, money);
        moneyText = &label.Add<engine::Label>("0", 40.f);
        moneyButton = &money->Add<engine::Button>();
        engine::Object& gems = Element("Gems", {200.f, 90.f});
        auto& gemsText = Element("GemsText", {200.f, 90.f}, &gems).Add<engine::Label>("0", 40.f);
        view = &canvas->Add<CurrencyView>();
        view->SetParts({.moneyText = moneyText,
                        .diamondsText = &gemsText,
                        .rectMoney = money->Get<engine::RectTransform>(),
                        .rectDiamonds = gems.Get<engine::RectTransform>(),
                        .moneyButton = moneyButton});
    }
};

TEST_F(CurrencyViewTest, ATenDigitBalanceCountsToItsTrueValue) {
    constexpr std::int64_t balance = 9'876'543'210;  // beyond 32 bits
    repository->Currency().Set(balance, Category::Soft);
    // Setting up shows the stored balance at once, with no frame in between and no counting.
    view->Initialize(*repository);
    EXPECT_EQ(moneyText->Text(), "9876543210");
    // Back to 0 first, since the label already shows the balance and a counter would have nowhere
    // to go.
    view->SetMoneyText("0");
    view->SetMoneyValueWithCounter(balance);
    Run(0.25);
    // Part of the way through, the label must show a number between 0 and the balance. A value cut
    // to 32 bits could not end on the right ten digits below.
    std::int64_t midway = CurrencyView::ParseShown(moneyText->Text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, balance);
    Run(0.4);
    EXPECT_EQ(moneyText->Text(), "9876543210");
    EXPECT_FLOAT_EQ(money->Get<engine::RectTransform>()->SizeDelta().x, 310.f);
}

TEST_F(CurrencyViewTest, RepeatedSetUpKeepsTheBaseWidthAndOneShopListener) {
    int opened = 0;
    view->SetShopOpener([&] { ++opened; });
    repository->Currency().Set(1'234'567, Category::Soft);
    view->Initialize(*repository);
    // Seven digits make the box wider than its base of 200. The next set-up has to work from that
    // first base, because taking the present width would keep the box wide for a balance of 5.
    float grown = money->Get<engine::RectTransform>()->SizeDelta().x;
    EXPECT_GT(grown, 200.f);
    repository->Currency().Set(5, Category::Soft);
    view->Initialize(*repository);
    view->Initialize(*repository);
    EXPECT_FLOAT_EQ(money->Get<engine::RectTransform>()->SizeDelta().x, 200.f)
        << "back to the first base width";
    // Set-up has run three times by now. If each run had added its own listener, this one press
    // would open the shop three times.
    moneyButton->Press();
    EXPECT_EQ(opened, 1);
}

TEST_F(CurrencyViewTest, NoCounterRunsOnAHiddenLabel) {
    // Hidden before the counter is asked for. The text is still "7" a full second later, longer
    // than the counter in the test above needs to finish.
    moneyText->GetObject().SetActive(false);
    moneyText->SetText("7");
    view->SetMoneyValueWithCounter(500);
    Run(1.0);
    EXPECT_EQ(moneyText->Text(), "7");
}

TEST_F(WidgetsTest, TheBarFillSlidesByPercentageWithinTheBar) {
    engine::Object& bar = Element("Bar", {400.f, 40.f});
    engine::Object& fill = Element("Fill", {400.f, 40.f}, &bar);
    // The fill starts one bar width to the left, which is empty. Its y of 3 differs from 0 so that
    // the last check can tell whether sliding leaves the height alone.
    fill.Get<engine::RectTransform>()->SetAnchoredPosition({-400.f, 3.f});
    auto& slider = bar.Add<Lumiro::UI::SliderMover>();
    slider.SetParts(fill.Get<engine::RectTransform>(), bar.Get<engine::RectTransform>());
    slider.Initialize();
    auto x = [&] { return fill.Get<engine::RectTransform>()->AnchoredPosition().x; };
    struct Case {
        float percent, x;
    };
    // x is -400 + 400 x percent / 100, with the percentage held between 0 and 100. So 25 gives
    // -300, 150 stops at 0 and -5 stays at -400.
    for (Case c : {Case{0.f, -400.f}, Case{25.f, -300.f}, Case{150.f, 0.f}, Case{-5.f, -400.f}}) {
        slider.SetSliderValueInstant(c.percent);
        EXPECT_FLOAT_EQ(x(), c.x) << c.percent;
    }
    // The last case left the fill at -400, so the slide runs from there to -200. After 0.25 s it
    // must lie between the two, and after 0.6 s it must have arrived.
    slider.SetValue(50.f);
    Run(0.25);
    EXPECT_GT(x(), -400.f);
    EXPECT_LT(x(), -200.f);
    Run(0.35);
    EXPECT_FLOAT_EQ(x(), -200.f);
    EXPECT_FLOAT_EQ(fill.Get<engine::RectTransform>()->AnchoredPosition().y, 3.f);
}

TEST(EndOfDayTimerTest, CountsDownToTheNextMidnightInUtc) {
    using namespace std::chrono;
    // A time point on this day counts from midnight in UTC, so the result doesn't depend on the
    // time zone of the machine running the test.
    sys_days day = year{2026} / December / 29;
    struct Case {
        system_clock::duration at;
        const char* shown;
    };
    // Part seconds are dropped: half a second before midnight shows zero, and one millisecond
    // after it shows 23h 59m 59s. At midnight itself a whole day is left, but the hours start over
    // and show 00.
    for (Case c : {Case{hours(23) + minutes(59) + seconds(59) + milliseconds(500), "00h 00m 00s"},
                   Case{hours(0), "00h 00m 00s"}, Case{milliseconds(1), "23h 59m 59s"},
                   Case{hours(16) + minutes(54) + seconds(50), "07h 05m 10s"}})
        EXPECT_EQ(Lumiro::UI::EndOfDayTimer::Remaining(day + c.at), c.shown);
}

// Calls the handler's pointer methods directly, in the order a touch would cause them, so no input
// or layout is involved and one event object can be reused.
TEST_F(WidgetsTest, ACardReportsATapOnlyWithoutADragAndWhileItsButtonWorks) {
    engine::Object& card = Element("Card");
    auto& button = card.Add<engine::Button>();
    auto& handler = card.Add<Lumiro::UI::SwipeProviderHandler>();
    handler.SetListeningButton(&button);
    int taps = 0;
    handler.OnClickedHandler.Connect([&] { ++taps; });
    engine::PointerEvent e;
    e.position = {100.f, 100.f};

    handler.OnPointerDown(e);
    handler.OnPointerClick(e);
    EXPECT_EQ(taps, 1);

    handler.OnPointerDown(e);
    // The position has not changed, so it is the start of a drag, not its length, that makes the
    // following click not count.
    handler.OnBeginDrag(e);  // even a drag that goes nowhere
    handler.OnEndDrag(e);
    handler.OnPointerClick(e);
    EXPECT_EQ(taps, 1);

    handler.OnPointerDown(e);
    // 30 pixels between the press and the end of the drag count as a swipe, here even without a
    // begin event.
    e.position.x += 30.f;
    handler.OnEndDrag(e);
    EXPECT_TRUE(handler.IsSwiped());

    // A press and click with no drag between them, which counted at the start of the test, must be
    // ignored while the button is switched off.
    button.SetInteractable(false);
    handler.OnPointerDown(e);
    handler.OnPointerClick(e);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace menus_test
