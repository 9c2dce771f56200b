// The offers shop, the skins shop and the season pass, without art: their parts are bare objects.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/offers/shop_offers_config.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/skin_data.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/graffiti/graffiti_data.h"
#include "gameplay/graffiti/graffiti_database.h"
#include "menus/shops/battle_pass_card.h"
#include "menus/shops/battle_pass_view.h"
#include "menus/shops/get_reward_view.h"
#include "menus/shops/shop_item_card.h"
#include "menus/shops/shop_item_view.h"
#include "menus/shops/shop_sorting_button.h"
#include "menus/shops/shop_tab.h"
#include "menus/shops/shop_view.h"
#include "menus/shops/skins_shop_button_ui.h"
#include "menus/shops/skins_shop_view.h"
#include "menus/widgets/tooltip_hint.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using namespace Lumiro::UI;
using Category = Corvel::Repository::CurrencyAccessor::Category;

// The order of the entries matters to the filter tests, which expect items of equal rank in file
// order. "@cheap" and "@mid" share the price 100 for that reason, and both hats are ad items, so a
// filter for another way of unlocking leaves the hat tab empty.
constexpr const char* SkinsJson = R"({"Skins":[
 {"Guid":"@fox","Cost":0,"UnlockType":"Default","SkinName":"Skins/Skins_Fox","SkinType":"Skin"},
 {"Guid":"@night","Cost":0,"UnlockType":"Battlepass","SkinName":"Skins/Skins_Night","SkinType":"Skin"},
 {"Guid":"@tabby","Cost":500,"UnlockType":"Money","SkinName":"Skins/Skins_Tabby","SkinType":"Skin"},
 {"Guid":"@ghost","Cost":5,"UnlockType":"Diamonds","SkinName":"Skins/Skins_Ghost","SkinType":"Skin"},
 {"Guid":"@cheap","Cost":100,"UnlockType":"Money","SkinName":"Skins/Skins_Cheap","SkinType":"Skin"},
 {"Guid":"@stripe","Cost":0,"UnlockType":"Ad","SkinName":"Skins/Skins_Stripe","SkinType":"Skin"},
 {"Guid":"@mid","Cost":100,"UnlockType":"Money","SkinName":"Skins/Skins_Mid","SkinType":"Skin"},
 {"Guid":"@cap","Cost":0,"UnlockType":"Ad","SkinName":"Hat/Cap","SkinType":"Hat"},
 {"Guid":"@crown","Cost":0,"UnlockType":"Ad","SkinName":"Hat/Crown","SkinType":"Hat"}]})";
// Two tags are Default, so the graffiti tab test can equip one after the other without buying
// anything. "@flame" is the pass's level 3 reward.
constexpr const char* GraffitiJson = R"({"GraffitiList":[
 {"Guid":"@paw","Cost":0,"UnlockType":"Default","GraffitiSprite":"graffiti/paw"},
 {"Guid":"@heart","Cost":0,"UnlockType":"Default","GraffitiSprite":"graffiti/heart"},
 {"Guid":"@flame","Cost":0,"UnlockType":"Battlepass","GraffitiSprite":"graffiti/flame"}]})";
// The levels need 20, 40 and 60 stars. Level 2 names its items in different ways on purpose of the
// lookup: a skin name in lower case, and a set that mixes a GUID with a skin name. The pass tests
// expect all of them to end up as GUIDs.
constexpr const char* PassJson = R"({"TotalLevels":3,"Levels":[
 {"levelGUID":"@l1","ExperienceToOpenLevel":20,
  "RegularCell":{"guid":"@r1","reward":{"Type":"Money","Name":"","Value":250}},
  "PremiumCell":{"guid":"@p1","reward":{"Type":"Diamonds","Name":"","Value":3}}},
 {"levelGUID":"@l2","ExperienceToOpenLevel":40,
  "RegularCell":{"guid":"@r2","reward":{"Type":"Skin","Name":"","Value":"skins/skins_night"}},
  "PremiumCell":{"guid":"@p2","reward":{"Type":"SkinSet","Name":"Royal","Value":["@crown","Hat/Cap"]}}},
 {"levelGUID":"@l3","ExperienceToOpenLevel":60,
  "RegularCell":{"guid":"@r3","reward":{"Type":"Graffiti","Name":"","Value":"@flame"}},
  "PremiumCell":{"guid":"@p3","reward":{"Type":"Money","Name":"","Value":1}}}]})";

/// Readable names for the fixtures' GUIDs: "@fox" in a fixture text is G("fox").
std::string G(std::string_view name) {
    // The place in this list, counted from 1 and written in hex, becomes the last group of the
    // GUID: "fox" ends in 1 and "flame", the twelfth, in c. A name that is not listed gets 27, one
    // past the last, so a new fixture name has to be added here and in Name below.
    static const std::vector<std::string> names = {
        "fox", "night", "tabby", "ghost", "cheap", "stripe", "mid", "cap",  "crown",
        "paw", "heart", "flame", "l1",    "l2",    "l3",     "r1",  "r2",   "r3",
        "p1",  "p2",    "p3",    "daily", "coins", "gems",   "ad",  "noads"};
    auto at = std::find(names.begin(), names.end(), name);
    return fmt::format("00000000-0000-4000-8000-{:012x}", at - names.begin() + 1);
}

/// The readable name of a fixture GUID.
std::string Name(std::string_view guid) {
    // Tries the names of G one by one and compares the results. A GUID that matches none comes
    // back unchanged, so a failed check still prints something useful.
    for (std::string_view n : {"fox", "night", "tabby", "ghost", "cheap", "stripe", "mid", "cap",  "crown",
                               "paw", "heart", "flame", "l1",    "l2",    "l3",     "r1",  "r2",   "r3",
                               "p1",  "p2",    "p3",    "daily", "coins", "gems",   "ad",  "noads"})
        if (G(n) == guid) return std::string(n);
    return std::string(guid);
}

// Replaces each "@name" up to its closing quote with the GUID from G. In a fixture text an @ may
// therefore stand only at the start of a quoted name. The loop ends because the GUIDs contain no @
// themselves.
std::string Expand(std::string text) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) {
        std::size_t end = text.find('"', at);
        // G builds its own string from the view before replace changes the text, so the view is
        // never read after the text has moved.
        text.replace(at, end - at, G(std::string_view(text).substr(at + 1, end - at - 1)));
    }
    return text;
}

/// Rewarded ads that answer as told and remember what was asked.
struct FakeAds {
    bool available = true;
    std::vector<std::string> shown;
    // The callbacks wait here until Finish, which lets a test change the selection or the tab
    // while an ad is still running.
    std::vector<std::function<void(bool)>> pending;
    int interstitials = 0;
    bool rateShown = false;
    int noAds = 0;

    // The callbacks capture `this` and read `available` and `rateShown` when they are called. A
    // test can therefore change the flags after the shop has its ads, and this object has to stay
    // in place as long as the shop may call it.
    ShopAds Door() {
        ShopAds ads;
        ads.rewardedAvailable = [this](std::string_view) { return available; };
        ads.showRewarded = [this](std::string_view placement, std::function<void(bool)> done) {
            // Copied into a string, because the view's text need not outlive the call.
            shown.emplace_back(placement);
            pending.push_back(std::move(done));
        };
        ads.interstitialAvailable = [](std::string_view) { return true; };
        ads.showInterstitial = [this](std::string_view, std::function<void()> closed) {
            ++interstitials;
            // An interstitial closes at once, within the call; an empty callback is allowed.
            if (closed) closed();
        };
        ads.noAds = [this] { ++noAds; };
        ads.ratePopupShown = [this] { return rateShown; };
        return ads;
    }
    void Finish(bool rewarded) {
        // The list is moved out before the calls, so a callback that asks for another ad adds to
        // an empty `pending` and not to the list being walked. A second Finish does not repeat the
        // old answers.
        auto calls = std::move(pending);
        for (auto& c : calls) c(rewarded);
    }
};

struct ShopsTest : MenusFixture {
    // The fixture keeps the catalogues alive; the screens get raw pointers to them.
    std::shared_ptr<Lumiro::Skins::SkinDatabase> skins;
    std::shared_ptr<Lumiro::Graffiti::GraffitiDatabase> graffiti;
    std::shared_ptr<Corvel::BattlePassConfig> pass;
    // Ten o'clock UTC on day 20000 of the epoch. Adding 14 hours lands exactly on the next
    // midnight, which is what the daily offer test does.
    engine::UtcTime now = engine::UtcTime(std::chrono::hours(24 * 20000 + 10));
    TooltipHint* hint = nullptr;
    FakeAds ads;

    void SetUp() override {
        MenusFixture::SetUp();
        skins = std::make_shared<Lumiro::Skins::SkinDatabase>(
            Lumiro::Skins::SkinDatabase::Parse(Expand(SkinsJson), "skins.json"));
        graffiti = std::make_shared<Lumiro::Graffiti::GraffitiDatabase>(
            Lumiro::Graffiti::GraffitiDatabase::Parse(Expand(GraffitiJson), "graffiti.json"));
        pass = std::make_shared<Corvel::BattlePassConfig>(
            Corvel::BattlePassConfig::Parse(Expand(PassJson), "battle_pass.json"));
        // Replaces the repository of the base fixture with one that knows the pass and reads `now`
        // on each request for the time. This has to happen before a screen is built, since screens
        // keep the raw pointer.
        repository =
            std::make_shared<Corvel::Repository::UserRepository>(Corvel::Repository::UserRepository::Settings{
                .battlePassConfig = pass, .utcNow = [this] { return now; }});
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        engine::Object& tooltip = Element("Tooltip", {600.f, 100.f});
        engine::Object& pill = Element("Pill", {100.f, 100.f}, &tooltip);
        auto& text = pill.Add<engine::Label>("", 40.f);
        hint = &tooltip.Add<TooltipHint>();
        hint->SetParts(&text, pill.Get<engine::RectTransform>());
        // Hidden at the start, so Hint() is empty until a screen shows a message.
        tooltip.SetActive(false);
        Frame();
    }
    Corvel::Repository::CurrencyAccessor& Purse() { return repository->Currency(); }
    // The label keeps its old text after hiding, so the text counts only while the tooltip is
    // active.
    std::string Hint() { return hint->GetObject().ActiveSelf() ? hint->Text() : std::string(); }
    // Called before a step whose message matters, so that an earlier one cannot satisfy the check.
    void ClearHint() { hint->GetObject().SetActive(false); }
};

// --- offers -------------------------------------------------------------------------------------------

struct OffersTest : ShopsTest {
    // The cards hold pointers to the entries of this config, so it is a member and not a local of
    // Make.
    Corvel::ShopOffersConfig offers;
    ShopView* shop = nullptr;

    void Make(std::string_view json) {
        offers = Corvel::ShopOffersConfig::Parse(Expand(std::string(json)), "offers.json");
        engine::Object& screen = Element("Offers", {1920.f, 1080.f});
        std::vector<ShopItemView*> items;
        // Taken by reference: the address passed to SetOffer must be that of the entry in the
        // config, not of a loop copy that ends with each turn.
        for (const auto& offer : offers.Offers) {
            auto& view = Element("OfferCard", {300.f, 500.f}, &screen).Add<ShopItemView>();
            view.SetOffer(&offer, repository.get(), skins.get());
            items.push_back(&view);
        }
        shop = &screen.Add<ShopView>();
        shop->SetUserRepository(repository.get());
        shop->SetAds(ads.Door());
        shop->SetParts({.tooltipHint = hint, .shopItems = items});
        Frame();
        // Comes last, when the shop has its repository, its ads and all its cards.
        shop->Initialize();
    }
    // The index follows the JSON: 0 the free daily gift, 1 the sack, 2 the pouch, 3 the ad offer,
    // 4 the no-ads pack. at() throws if Make has not created that many.
    ShopItemView& Offer(std::size_t i) { return *shop->Items().at(i); }
};

// The sack and the no-ads pack are permanent, the other three can be taken once a day. The last
// pack names its skins by name, one of them in another case, and has a graffiti reward without a
// value, which the test expects to unlock nothing.
constexpr const char* OffersJson = R"({"Offers":[
 {"guid":"@daily","title":"Gift","unlockType":"Default","rewardsPack":[{"RewardType":"Money","RewardValue":100}]},
 {"guid":"@coins","title":"Sack","isPermanent":true,"unlockType":"Money","cost":99.9,
  "rewardsPack":[{"RewardType":"Diamonds","RewardValue":2}]},
 {"guid":"@gems","title":"Pouch","unlockType":"Diamonds","cost":10,"rewardsPack":[{"RewardType":"Money","RewardValue":1000}]},
 {"guid":"@ad","title":"Drop","unlockType":"Ad","rewardsPack":[{"RewardType":"Diamonds","RewardValue":3}]},
 {"guid":"@noads","title":"Quiet","isPermanent":true,"isNoAds":true,"unlockType":"Diamonds","cost":1,
  "rewardsPack":[{"RewardType":"Money","RewardValue":5},{"RewardType":"Graffiti"},
                 {"RewardType":"SkinSet","SkinsReward":["hat/cap","Skins/Skins_Tabby"]}]}]})";

TEST_F(OffersTest, PaysByItsWayAndRefusesWhenShort) {
    Make(OffersJson);
    // A cost of 99.9 needs 99.9 and takes 99.
    Purse().Set(99, Category::Soft);
    // 99 is below 99.9, so the offer is refused even though only 99 would be taken. With 100 the
    // purchase goes through and 1 is left.
    Offer(1).BuyItem();
    EXPECT_EQ(Hint(), "You don't have enough money");
    EXPECT_FALSE(Offer(1).IsActivated());
    Purse().Set(100, Category::Soft);
    Offer(1).BuyItem();
    EXPECT_EQ(Purse().Get(Category::Soft), 1);
    EXPECT_EQ(Purse().Get(Category::Hard), 2);
    // Exactly the whole balance.
    Purse().Set(10, Category::Hard);
    // 10 gems pay a cost of 10, so the comparison has to let an equal balance through. The coins
    // become 1 + 1000 = 1001.
    Offer(2).BuyItem();
    EXPECT_EQ(Purse().Get(Category::Hard), 0);
    EXPECT_EQ(Purse().Get(Category::Soft), 1001);
    ClearHint();
    // Both offers are taken now, but the messages differ: the pouch comes back the next day, the
    // permanent sack does not.
    Offer(2).BuyItem();
    EXPECT_EQ(Hint(), "You have already made this purchase today, it will be updated on next day");
    Offer(1).BuyItem();
    EXPECT_EQ(Hint(), "You have already completed this purchase");
    EXPECT_EQ(Purse().Get(Category::Soft), 1001) << "a taken offer grants nothing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OffersTest, AnAdGrantsOnlyWhenEarnedAndADailyOfferReturnsAfterUtcMidnight) {
    Make(OffersJson);
    ads.available = false;
    // With no ad to show, the player gets a message. The check on `shown` after the next tap
    // expects a single entry, which proves that no ad was asked for here.
    Offer(3).BuyItem();
    EXPECT_EQ(Hint(), RewardNotAvailableText);
    ads.available = true;
    Offer(3).BuyItem();
    ASSERT_EQ(ads.shown, std::vector<std::string>{ShopView::RewardedPlacement});
    // An ad closed early pays nothing and leaves the offer open, so the next tap can ask for
    // another one.
    ads.Finish(false);
    EXPECT_EQ(Purse().Get(Category::Hard), 0);
    Offer(3).BuyItem();
    ads.Finish(true);
    EXPECT_EQ(Purse().Get(Category::Hard), 3);
    EXPECT_TRUE(Offer(3).IsActivated());

    // The free gift is the only Default offer, so taking it clears this flag.
    EXPECT_TRUE(shop->HasUnclaimedDefaultItems());
    Offer(0).BuyItem();
    EXPECT_FALSE(shop->HasUnclaimedDefaultItems());
    EXPECT_EQ(Purse().Get(Category::Soft), 100);
    // Re-opening the shop many times still grants once per tap.
    for (int i = 0; i < 3; ++i) shop->Initialize();
    Offer(0).BuyItem();
    EXPECT_EQ(Purse().Get(Category::Soft), 100);

    now += std::chrono::hours(14);  // past midnight
    // The new day shows once the shop is initialized again: the gift and the ad offer are open,
    // and the gift pays a second time, 100 + 100 = 200.
    shop->Initialize();
    EXPECT_TRUE(shop->HasUnclaimedDefaultItems());
    EXPECT_FALSE(Offer(3).IsActivated());
    Offer(0).BuyItem();
    EXPECT_EQ(Purse().Get(Category::Soft), 200);
}

TEST_F(OffersTest, ANoAdsPackRecordsItAndUnlocksItsSkinsByTheirGuids) {
    Make(OffersJson);
    Purse().Set(1, Category::Hard);
    Offer(4).BuyItem();
    EXPECT_EQ(ads.noAds, 1);
    EXPECT_EQ(Purse().Get(Category::Hard), 0);
    const auto& storage = repository->ShopItemsDataStorage();
    // The purchase is recorded twice, under the general key "no_ads" and under the offer's own
    // GUID.
    EXPECT_TRUE(storage.IsActivatedShopItem("no_ads"));
    EXPECT_TRUE(storage.IsActivatedShopItem(G("noads")));
    EXPECT_EQ(Purse().Get(Category::Soft), 5);
    // The names from the pack are turned into GUIDs and kept in the pack's order, the cap before
    // the coat.
    EXPECT_EQ(repository->UnlockedEquipmentItems().UnlockedItems(),
              (std::vector<std::string>{G("cap"), G("tabby")}));
}

// --- the skins shop -------------------------------------------------------------------------------------

struct SkinsShopTest : ShopsTest {
    SkinsShopView* shop = nullptr;
    SkinsShopButtonUI* button = nullptr;
    // Index 0 holds the coats, 1 the hats and 2 the graffiti. The graffiti tab also carries the
    // skin type Skin, so isGraffitiTab is what tells it from the first.
    std::vector<ShopTab*> tabs;
    int passOpened = 0;

    void SetUp() override {
        ShopsTest::SetUp();
        engine::Object& screen = Element("SkinsShop", {1920.f, 1080.f});
        engine::Object& group = Element("Cards", {800.f, 800.f}, &screen);
        for (int i = 0; i < 3; ++i) {
            auto& tab = Element("Tab", {150.f, 90.f}, &screen).Add<ShopTab>();
            tab.SetSettings(
                {.skinType = i == 1 ? Lumiro::Skins::SkinType::Hat : Lumiro::Skins::SkinType::Skin,
                 .isGraffitiTab = i == 2});
            tabs.push_back(&tab);
        }
        // The button component and the shop's button logic sit on one object. Each state has its
        // own child, so the logic can show one and hide the others.
        engine::Object& main = Element("BuyButton", {400.f, 120.f}, &screen);
        main.Add<engine::Button>();
        button = &main.Add<SkinsShopButtonUI>();
        button->SetParts({.purchaseUnlock = &Element("Purchase", {10.f, 10.f}, &main),
                          .adUnlock = &Element("Ad", {10.f, 10.f}, &main),
                          .battlePassUnlock = &Element("Pass", {10.f, 10.f}, &main),
                          .dressSkinState = &Element("Dress", {10.f, 10.f}, &main),
                          .skinSelectedState = &Element("Selected", {10.f, 10.f}, &main),
                          .priceText = &Element("Price", {10.f, 10.f}, &main).Add<engine::Label>("", 30.f),
                          .shopButton = main.Get<engine::Button>()});
        shop = &screen.Add<SkinsShopView>();
        shop->SetServices(repository.get(), skins.get(), graffiti.get());
        shop->SetAds(ads.Door());
        // Called with the cards' group; each card becomes a child of it and is owned by the scene.
        shop->SetParts({.buildCard = [](engine::Object& g) -> ShopItemCard& {
                            engine::Object& card = g.CreateChild("Card");
                            card.Add<engine::RectTransform>();
                            return card.Add<ShopItemCard>();
                        },
                        .shopItemsGroup = &group,
                        .shopTabs = tabs,
                        .shopButtonUI = button,
                        .tooltipHint = hint});
        Frame();
        // Initialize comes before Open, and the tests begin on the coat tab with the worn coat
        // already selected.
        shop->Initialize();
        shop->Open();
        Frame();
    }
    // The readable names of the cards that pass the filter, in the order shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> guids;
        for (ShopItemCard* card : shop->ActiveCards()) guids.push_back(Name(card->ShopItemData()->Guid));
        return guids;
    }
    // Takes a readable name such as "fox" and searches all cards of the current tab, including
    // those the filter hides. An item of another tab throws.
    ShopItemCard& Card(std::string_view guid) {
        for (ShopItemCard* card : shop->TabCards())
            if (card->ShopItemData()->Guid == G(guid)) return *card;
        throw std::runtime_error("no card");
    }
};

TEST_F(SkinsShopTest, FiltersKeepFreeItemsFirstThenOwnedThenByPrice) {
    repository->UnlockedEquipmentItems().UnlockShopItem(G("tabby"));
    struct Case {
        SkinShopSortingType type;
        std::vector<std::string> order;
    };
    // The free coat leads each list, even for filters it does not match, and the owned tabby
    // follows where it belongs. With the Default filter the others keep the file's order, and so
    // do cheap and mid, which cost the same.
    for (const Case& c :
         {Case{SkinShopSortingType::Default, {"fox", "tabby", "night", "ghost", "cheap", "stripe", "mid"}},
          Case{SkinShopSortingType::Money, {"fox", "tabby", "cheap", "mid"}},
          Case{SkinShopSortingType::Ad, {"fox", "stripe"}},
          Case{SkinShopSortingType::Battlepass, {"fox", "night"}}}) {
        shop->ActivateSortingFilter(c.type);
        EXPECT_EQ(Shown(), c.order) << static_cast<int>(c.type);
        // Cards are named by their place, so the first one shown is SkinCard0 after each filter.
        EXPECT_EQ(shop->ActiveCards().front()->GetObject().Name(), "SkinCard0");
    }
    // The filter outlives a tab switch.
    shop->UpdateTab(tabs[1]);
    // The last case left the Battlepass filter on, and the switch of tab does not reset it.
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{})) << "hats here are ad items only";
    shop->ActivateSortingFilter(SkinShopSortingType::Default);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"cap", "crown"}));
}

TEST_F(SkinsShopTest, BuyingEquipsAndAShortPurseOrAWornItemIsRefused) {
    EXPECT_EQ(shop->ActiveCard(), &Card("fox")) << "the worn coat is selected on opening";
    EXPECT_EQ(button->CurrentState(), SkinsShopButtonUI::State::Selected);
    shop->OnShopButtonClick();
    EXPECT_EQ(Hint(), "Item already was equipped");

    shop->ActivateCard(&Card("tabby"));
    EXPECT_EQ(button->CurrentState(), SkinsShopButtonUI::State::Purchase);
    EXPECT_EQ(button->PriceText(), "500");
    // One coin short: refused, still locked and nothing equipped. With exactly 500 the same click
    // buys the coat and puts it on, without a second click.
    Purse().Set(499, Category::Soft);
    shop->OnShopButtonClick();
    EXPECT_EQ(Hint(), "You don't have enough money");
    EXPECT_TRUE(shop->IsSkinLocked(*Card("tabby").ShopItemData()));
    Purse().Set(500, Category::Soft);
    shop->OnShopButtonClick();
    EXPECT_EQ(Purse().Get(Category::Soft), 0);
    EXPECT_EQ(repository->PlayerEquippedItems().Skin(), "Skins/Skins_Tabby");
    EXPECT_EQ(shop->EquippedCard(), &Card("tabby"));
    EXPECT_EQ(button->CurrentState(), SkinsShopButtonUI::State::Selected);

    shop->ActivateCard(&Card("ghost"));
    // No gems were given, so the price of 5 is refused, with a message that names gems and not
    // money.
    shop->OnShopButtonClick();
    EXPECT_EQ(Hint(), "You don't have enough gems");
    shop->ActivateCard(&Card("fox"));
    EXPECT_EQ(button->CurrentState(), SkinsShopButtonUI::State::Dress) << "owned, not worn";
}

TEST_F(SkinsShopTest, AnAdUnlocksTheItemItWasAskedForWhateverIsSelectedWhenItEnds) {
    shop->ActivateCard(&Card("stripe"));
    EXPECT_EQ(button->CurrentState(), SkinsShopButtonUI::State::Ad);
    shop->OnShopButtonClick();
    ASSERT_EQ(ads.shown, std::vector<std::string>{SkinsShopView::RewardedPlacement});
    // The selection changes while the ad's callback is still waiting, so the shop has to remember
    // which item the ad was for.
    shop->ActivateCard(&Card("tabby"));
    ads.Finish(true);
    EXPECT_FALSE(shop->IsSkinLocked(*Card("stripe").ShopItemData()));
    // The coat selected at the end of the ad must stay locked, while the one that was asked for is
    // both unlocked and worn.
    EXPECT_TRUE(shop->IsSkinLocked(*Card("tabby").ShopItemData()));
    EXPECT_EQ(repository->PlayerEquippedItems().Skin(), "Skins/Skins_Stripe");
    EXPECT_EQ(button->CurrentState(), SkinsShopButtonUI::State::Purchase)
        << "the selection keeps its own state";

    // An ad that ends after the player changed tabs still pays for its hat.
    shop->UpdateTab(tabs[1]);
    // The first hat is the cap. The tab is changed back before the ad ends, so the reward cannot
    // rely on the cards now on screen.
    shop->ActivateCard(shop->TabCards().front());
    shop->OnShopButtonClick();
    shop->UpdateTab(tabs[0]);
    Frame();
    ads.Finish(true);
    EXPECT_EQ(repository->PlayerEquippedItems().Hat(), "Hat/Cap");
    // Ads are switched off so that a wrong request would show up as a message; an empty hint means
    // that the pass item took another way.
    ads.available = false;
    shop->ActivateCard(&Card("night"));
    shop->OnShopButtonClick();
    EXPECT_EQ(Hint(), "") << "a pass item does not ask for an ad";
}

TEST_F(SkinsShopTest, GraffitiTabEquipsOneTagAtATime) {
    shop->UpdateTab(tabs[2]);
    EXPECT_EQ(shop->ActiveCard(), nullptr) << "no tag worn: nothing selected";
    // A click with no card selected must do nothing, and must not read a null card.
    shop->OnShopButtonClick();
    shop->ActivateCard(shop->TabCards()[0]);
    shop->OnShopButtonClick();
    shop->ActivateCard(shop->TabCards()[1]);
    shop->OnShopButtonClick();
    // Worn graffiti is stored by GUID, whereas coats and hats are stored by skin name.
    EXPECT_EQ(repository->PlayerEquippedItems().Graffiti(), std::optional<std::string>(G("heart")));
    EXPECT_EQ(shop->EquippedCard(), shop->TabCards()[1]);
    // The second tag replaced the first, so clicking again reports it as worn already and does not
    // take it off.
    shop->OnShopButtonClick();
    EXPECT_EQ(Hint(), "Item already was equipped");
}

// --- the season pass ------------------------------------------------------------------------------------

struct PassTest : ShopsTest {
    BattlePassView* view = nullptr;
    GetRewardView* popup = nullptr;

    void SetUp() override {
        ShopsTest::SetUp();
        engine::Object& screen = Element("Pass", {1920.f, 1080.f});
        engine::Object& markers = Element("Markers", {100.f, 600.f}, &screen);
        engine::Object& fill = Element("ProgressBar", {0.f, 20.f}, &markers);
        engine::Object& popupObject = Element("Popup", {600.f, 600.f}, &screen);
        popup = &popupObject.Add<GetRewardView>();
        // One builder serves both tiers, since these tests tell the cards apart by index and text.
        // The label is the only part set.
        auto card = [](engine::Object& g) -> BattlePassCard& {
            engine::Object& c = g.CreateChild("Card");
            c.Add<engine::RectTransform>();
            c.Add<engine::Label>("", 30.f);
            auto& made = c.Add<BattlePassCard>();
            made.SetParts({.rewardText = c.Get<engine::Label>()});
            return made;
        };
        view = &screen.Add<BattlePassView>();
        view->SetServices(repository.get(), skins.get(), graffiti.get(), pass.get());
        view->SetAds(ads.Door());
        view->SetParts({.tooltipHint = hint,
                        .getRewardView = popup,
                        .markersContainer = markers.Get<engine::RectTransform>(),
                        .progressBar = fill.Get<engine::RectTransform>(),
                        .buildRegularCard = card,
                        .buildPremiumCard = card,
                        .buildSkipButton = [](engine::Object& c) -> engine::Button& {
                            engine::Object& b = c.CreateChild("Skip");
                            b.Add<engine::RectTransform>();
                            return b.Add<engine::Button>();
                        }});
        Frame();
        // The view builds its cards from the pass here, after the services, ads and parts are in
        // place.
        view->Initialize();
        view->Open();
        Frame();
    }
    // Two cards for each level, the regular one first: index 3 is the premium card of level 2, and
    // index 4 the regular card of level 3.
    BattlePassCard& Card(std::size_t i) { return *view->Cards().at(i); }
    // Stars need this explicit refresh in the tests, while a level set through the repository
    // shows without one.
    void Stars(float stars) {
        repository->BattlePassProgress().SetStars(stars);
        view->ReinitializeView();
    }
};

TEST_F(PassTest, CardsOpenWithTheirLevelAndClaimOnce) {
    ASSERT_EQ(view->Cards().size(), 6u);
    EXPECT_EQ(Card(0).GetObject().Name(), "PassLevel0");
    // A single skin shows a general word, while a set shows the name it has in the pass.
    EXPECT_EQ(Card(2).RewardText(), "Skin");
    EXPECT_EQ(Card(3).RewardText(), "Royal");
    // No level is open yet, so the tap grants nothing and tells which level is needed.
    Card(1).Tap();
    EXPECT_EQ(Hint(), "Level up to 1 to get the reward") << "the premium card names its own level";
    EXPECT_EQ(view->SkipButton(), nullptr) << "level 0 shows no skip button";

    Stars(20.f);  // opens level 1 in place
    EXPECT_TRUE(Card(0).IsUnlocked());
    EXPECT_FALSE(Card(2).IsUnlocked());
    Card(0).Tap();
    Card(1).Tap();
    EXPECT_EQ(Purse().Get(Category::Soft), 250);
    EXPECT_EQ(Purse().Get(Category::Hard), 3);
    ClearHint();
    // The second tap shows the message and leaves the purse alone, so the coins stay at 250.
    Card(0).Tap();
    EXPECT_EQ(Hint(), BattlePassCard::ReceivedText);
    EXPECT_EQ(Purse().Get(Category::Soft), 250);
    // Reads the state of the cards anew, so a claim kept only in the card would be lost here.
    view->ReinitializeCards();
    EXPECT_TRUE(Card(0).IsReceived()) << "a claim is saved";
}

TEST_F(PassTest, ItemRewardsUnlockTheirGuidsAndOpenThePopup) {
    // Level 3 is the last, so all six cards can be claimed.
    repository->BattlePassProgress().SetBattlePassLevel(3);
    Card(2).Tap();  // a skin named by its name, in another case
    EXPECT_FALSE(repository->UnlockedEquipmentItems().IsLockedShopItem(G("night")));
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    Card(3).Tap();  // a set by GUID and by name
    Card(4).Tap();  // a graffiti
    // The list follows the order of the claims, and within the set the order of its entries.
    EXPECT_EQ(repository->UnlockedEquipmentItems().UnlockedItems(),
              (std::vector<std::string>{G("night"), G("crown"), G("cap"), G("flame")}));
    EXPECT_FALSE(repository->PlayerEquippedItems().Graffiti().has_value()) << "equipping is the shop's";
    popup->Hide();
    // Hiding takes time: the object turns inactive only when the closing has run, and the pulse
    // has to have stopped by then.
    Run(0.6);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    EXPECT_FALSE(popup->Pulsing());
}

TEST_F(PassTest, TheSkipButtonShowsFromHalfWayAndItsAdOpensExactlyOneLevel) {
    repository->BattlePassProgress().SetBattlePassLevel(1);
    // Level 2 needs 40 stars: 19 / 40 = 0.475 is below half and shows no button, 20 / 40 = 0.5 is
    // enough.
    Stars(19.f);  // 19 / 40
    EXPECT_EQ(view->SkipButton(), nullptr);
    Stars(20.f);  // exactly half
    ASSERT_NE(view->SkipButton(), nullptr);
    // At level 1 the bar runs from the first marker to the second. With markers at 100 and 300,
    // half way would be a width of 200.
    float a = view->MarkerPositions()[0], b = view->MarkerPositions()[1];
    EXPECT_FLOAT_EQ(view->ProgressWidth(), a + 0.5f * (b - a));
    // The address is kept to show that opening a level refreshes the existing cards and does not
    // build new ones.
    BattlePassCard* first = &Card(2);
    view->BuyNextLevel();
    ads.Finish(true);
    EXPECT_EQ(repository->BattlePassProgress().BattlePassLevel(), 2);
    // The skipped level takes the collected stars with it, so the next level starts from zero.
    EXPECT_EQ(repository->BattlePassProgress().Stars(), 0.f);
    EXPECT_EQ(&Card(2), first) << "refreshed in place";
    EXPECT_TRUE(Card(2).IsUnlocked());
    repository->BattlePassProgress().SetBattlePassLevel(3);
    EXPECT_EQ(view->SkipButton(), nullptr) << "no skip past the last level";
    // With no next level to measure against, the bar stops at the last marker.
    EXPECT_FLOAT_EQ(view->ProgressWidth(), view->MarkerPositions().back());
}

TEST_F(PassTest, OnlyARegularClaimAfterTheRatingPromptShowsAnInterstitial) {
    repository->BattlePassProgress().SetBattlePassLevel(1);
    // The first regular claim comes before the rating prompt has been shown, so no interstitial
    // follows it.
    Card(0).Tap();
    EXPECT_EQ(ads.interstitials, 0);
    ads.rateShown = true;
    Card(1).Tap();
    EXPECT_EQ(ads.interstitials, 0) << "premium";
    // Card 0 is already claimed, so another regular card is needed; index 4 belongs to level 3.
    repository->BattlePassProgress().SetBattlePassLevel(3);
    Card(4).Tap();
    EXPECT_EQ(ads.interstitials, 1);
}

TEST(PassFlyIconsTest, CountGrowsWithTheReward) {
    // The count stays between 4 and 15. The upper limit is already reached at 500, and zero or
    // negative rewards still give 4 icons.
    for (auto [value, icons] : {std::pair{1, 4}, {250, 9}, {500, 15}, {5000, 15}, {0, 4}, {-3, 4}})
        EXPECT_EQ(BattlePassView::FlyIconCount(value), icons) << value;
}

}  // namespace
}  // namespace menus_test
