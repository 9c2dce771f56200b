/*
 * Checks the shop's data in two ways. The first tests load the shipped catalogues of skins,
 * graffiti, pass and offers and test them against the needs of the game, such as every pass item
 * being obtainable. The later ones parse tiny catalogues from strings and look at how a reward's
 * name is turned into item guids and how a name without an item is refused. Both rest on
 * ItemGuidsOf, which connects the rewards of the pass and the offers with the two item catalogues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/data_error.h"
#include "foundation/template/offers/shop_offers_config.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/catalogues/shop_catalogues.h"
#include "gameplay/graffiti/graffiti_database.h"

namespace Lumiro::Shop {
namespace {

using namespace Corvel;

using Lumiro::Graffiti::GraffitiDatabase;
using Lumiro::Skins::SkinDatabase;
using Lumiro::Skins::SkinType;

// Built from the source folder given at compile time, so the tests do not depend on the directory
// they are started in.
const std::filesystem::path shippedData = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data";

/// The message of the DataError `f` throws; empty when it throws none.
template <class F>
std::string Refusal(F&& f) {
    try {
        f();
    } catch (const DataError& e) {
        // Another type of exception is not caught here and fails the test that called.
        return e.what();
    }
    return {};
}

struct ShippedCatalogues : ::testing::Test {
    // Loaded anew for each test, so a change made by one cannot reach the next.
    ShopCatalogues catalogues = ShopCatalogues::Load(shippedData);
};

TEST_F(ShippedCatalogues, OfferEnoughOfEveryKindOverEveryWayToUnlock) {
    // Items with a drawing of their own (the empty parts draw nothing), and which unlock types they use.
    struct Want {
        SkinType type;
        size_t drawn;
    };
    for (Want want : {Want{SkinType::Skin, 8}, Want{SkinType::Hat, 8}, Want{SkinType::Face, 6},
                      Want{SkinType::Body, 6}}) {
        SCOPED_TRACE(Lumiro::Skins::NameOf(want.type));
        size_t drawn = 0;
        std::set<ShopItemUnlockType> unlocks;
        for (const auto& item : catalogues.skins->GetSkinsByType(want.type)) {
            // Adds 1 when the name does not contain "Empty". The empty part is left out of this
            // count, but its unlock type still goes into the set below.
            drawn += item->SkinName.find("Empty") == std::string::npos;
            unlocks.insert(item->UnlockType);
        }
        EXPECT_GE(drawn, want.drawn);
        // A set keeps one entry per unlock type, so a size of 5 means that five different ones
        // occur within this kind of item.
        EXPECT_EQ(unlocks.size(), 5u);
    }
    std::set<ShopItemUnlockType> graffitiUnlocks;
    std::set<std::string> sprites;
    for (const auto& item : catalogues.graffiti->GraffitiList) {
        graffitiUnlocks.insert(item->UnlockType);
        // Items may share a sprite, and the set counts it once, so the minimum of 8 is about
        // different drawings.
        sprites.insert(item->GraffitiSprite);
        // The drawings lie beside the data folder: "graffiti/paw" must exist as
        // assets/art/graffiti/paw.svg.
        EXPECT_TRUE(
            std::filesystem::exists(shippedData.parent_path() / "art" / (item->GraffitiSprite + ".svg")))
            << item->GraffitiSprite;
    }
    EXPECT_GE(sprites.size(), 8u);
    EXPECT_EQ(graffitiUnlocks.size(), 5u);
    EXPECT_EQ(catalogues.graffiti->GraffitiList.front()->UnlockType, ShopItemUnlockType::Default);
}

TEST_F(ShippedCatalogues, ThePassGivesEveryPassItemAndUsesEveryRewardType) {
    const BattlePassConfig& pass = *catalogues.battlePass;
    EXPECT_EQ(pass.Levels.size(), 20u);
    // The total is a field of its own and has to agree with the number of levels in the list.
    EXPECT_EQ(pass.TotalLevels, 20);
    // Compares addresses: the pass must refer to the very databases the shop uses, not to copies
    // of them.
    EXPECT_EQ(pass.SkinDatabase, catalogues.skins);
    EXPECT_EQ(pass.GraffitiDatabase, catalogues.graffiti);
    std::set<RewardType> types;
    std::set<std::string> given;
    for (const auto& level : pass.Levels)
        for (const auto* cell : {&level.RegularCell, &level.PremiumCell}) {
            // The reward is dereferenced right below, so the test stops here if a cell is empty.
            // In the shipped pass both cells of each level have to hold one.
            ASSERT_TRUE(cell->Reward());
            types.insert(cell->Reward()->Type());
            // A reward without items, such as money, adds nothing here; a set of skins can add
            // several guids.
            for (const auto& guid : catalogues.ItemGuidsOf(*cell->Reward())) given.insert(guid);
        }
    EXPECT_EQ(types.size(), 5u);
    // A pass item nothing in the pass gives could never be had.
    for (const auto& item : catalogues.skins->Skins) {
        if (item->UnlockType == ShopItemUnlockType::Battlepass) {
            EXPECT_TRUE(given.count(item->Guid)) << item->SkinName;
        }
    }
    for (const auto& item : catalogues.graffiti->GraffitiList) {
        if (item->UnlockType == ShopItemUnlockType::Battlepass) {
            EXPECT_TRUE(given.count(item->Guid)) << item->GraffitiSprite;
        }
    }
}

TEST_F(ShippedCatalogues, TheFirstRewardOpensPassLevelOneWhoseSkinIsTheShopsSecondCard) {
    // The first regular race credits 20 stars: enough for level 1.
    const BattlePassLevel& first = catalogues.battlePass->Levels.front();
    EXPECT_LE(first.ExperienceToOpenLevel, 20);
    ASSERT_TRUE(first.RegularCell.Reward());
    ASSERT_EQ(first.RegularCell.Reward()->Type(), RewardType::Skin);
    const auto guids = catalogues.ItemGuidsOf(*first.RegularCell.Reward());
    ASSERT_EQ(guids.size(), 1u);
    const auto reward = catalogues.skins->GetSkinByGuid(guids[0]);
    // A reward of type Skin may also name a hat or another part. It has to be a skin proper to
    // have a card in the skins tab.
    ASSERT_EQ(reward->SkinType, SkinType::Skin);

    // The skins tab once that reward is claimed, in the shop's order: free items first, then owned ones,
    // each group in catalogue order.
    auto cards = std::vector(catalogues.skins->GetSkinsByType(SkinType::Skin).begin(),
                             catalogues.skins->GetSkinsByType(SkinType::Skin).end());
    // Gives 0 to free items, 1 to the claimed reward and 2 to whatever is not owned yet.
    auto rank = [&](const auto& item) {
        if (item->UnlockType == ShopItemUnlockType::Default) return 0;
        return item->Guid == reward->Guid ? 1 : 2;
    };
    // The sort has to be stable: items of equal rank then keep the catalogue's order, which the
    // shop's order asks for.
    std::stable_sort(cards.begin(), cards.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    ASSERT_GE(cards.size(), 2u);
    // Index 1 is right only while exactly one skin is free. With a second free skin the reward
    // would move to index 2 and this check would fail.
    EXPECT_EQ(cards[1]->Guid, reward->Guid);
}

TEST_F(ShippedCatalogues, OffersComeInEveryWayAndEveryRhythm) {
    std::set<ShopItemUnlockType> ways;
    int daily = 0, permanent = 0, noAds = 0;
    for (const auto& offer : catalogues.offers->Offers) {
        // Offers are grouped by how they are obtained; the flags below are counted by adding a
        // bool, which is 0 or 1.
        ways.insert(offer.unlockType);
        (offer.isPermanent ? permanent : daily) += 1;
        noAds += offer.isNoAds;
    }
    // Compares the whole set, so a missing way fails and so does an additional one, such as an
    // offer unlocked by the pass.
    EXPECT_EQ(ways, (std::set{ShopItemUnlockType::Money, ShopItemUnlockType::Diamonds, ShopItemUnlockType::Ad,
                              ShopItemUnlockType::Default}));
    EXPECT_GT(daily, 0);
    EXPECT_GT(permanent, 0);
    // Exactly one offer removes the ads; a second one would fail as well as none.
    EXPECT_EQ(noAds, 1);
}

// Small catalogues that rewards and offers can name.
constexpr const char* skinsText = R"({"Skins":[
    {"Guid":"11111111-1111-4111-8111-111111111111","UnlockType":"Default","SkinName":"Skins/Skins_Fox","SkinType":"Skin"},
    {"Guid":"22222222-2222-4222-8222-222222222222","UnlockType":"Battlepass","SkinName":"Hat/Cap","SkinType":"Hat"}]})";
constexpr const char* graffitiText = R"({"GraffitiList":[
    {"Guid":"33333333-3333-4333-8333-333333333333","UnlockType":"Default","GraffitiSprite":"graffiti/paw"}]})";

// Wraps one reward into a pass with a single level. The text is inserted as it is, so it must be a
// complete JSON value; the premium cell stays without a reward, which the parser accepts.
std::string PassWith(const std::string& reward) {
    return R"({"Levels":[{"levelGUID":"44444444-4444-4444-8444-444444444444","ExperienceToOpenLevel":20,
        "RegularCell":{"guid":"55555555-5555-4555-8555-555555555555","reward":)" +
           reward + R"(},
        "PremiumCell":{"guid":"66666666-6666-4666-8666-666666666666","reward":null}}]})";
}

// Does the same for an offer called "Gift"; the argument is a JSON array of skin names.
std::string OffersWith(const std::string& skins) {
    return R"({"Offers":[{"guid":"77777777-7777-4777-8777-777777777777","title":"Gift","unlockType":"Default",
        "rewardsPack":[{"RewardType":"SkinSet","SkinsReward":)" +
           skins + "}]}]}";
}

// Puts the catalogues together without loading files. The names passed to Parse are not opened but
// appear in the error messages that the last test compares. References between the catalogues are
// not checked here, so a test can build a wrong set and call CheckItems itself.
ShopCatalogues Small(const std::string& pass, const std::string& offers) {
    ShopCatalogues c;
    c.skins = std::make_shared<SkinDatabase>(SkinDatabase::Parse(skinsText, "skins.json"));
    c.graffiti = std::make_shared<GraffitiDatabase>(GraffitiDatabase::Parse(graffitiText, "graffiti.json"));
    c.battlePass = std::make_shared<BattlePassConfig>(BattlePassConfig::Parse(pass, "battle_pass.json"));
    c.offers = std::make_shared<ShopOffersConfig>(ShopOffersConfig::Parse(offers, "offers.json"));
    return c;
}

TEST(ShopCatalogueItems, ARewardNamesItsItemByGuidOrByNameAndUnlocksTheItemsGuid) {
    const std::string cap = "22222222-2222-4222-8222-222222222222";
    struct Case {
        std::string reward;
        std::vector<std::string> guids;
    };
    // "hat/CAP" finds "Hat/Cap", so the case of a name does not matter. A guid works in place of
    // the name, a set keeps the order of its entries, and money gives an empty list. Whichever way
    // the item is named, the result is the guid from the catalogue.
    const Case cases[] = {
        {R"({"Type":"Skin","Name":"Cap","Value":"hat/CAP"})", {cap}},
        {R"({"Type":"Skin","Name":"Cap","Value":"22222222-2222-4222-8222-222222222222"})", {cap}},
        {R"({"Type":"SkinSet","Value":["Skins/Skins_Fox","Hat/Cap"]})",
         {"11111111-1111-4111-8111-111111111111", cap}},
        {R"({"Type":"Graffiti","Value":"33333333-3333-4333-8333-333333333333"})",
         {"33333333-3333-4333-8333-333333333333"}},
        {R"({"Type":"Graffiti","Value":"graffiti/paw"})", {"33333333-3333-4333-8333-333333333333"}},
        {R"({"Type":"Money","Value":100})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        ShopCatalogues catalogues = Small(PassWith(c.reward), OffersWith(R"(["Hat/Cap"])"));
        // An empty message means that CheckItems accepted the catalogues.
        EXPECT_EQ(Refusal([&] { catalogues.CheckItems(); }), "");
        EXPECT_EQ(catalogues.ItemGuidsOf(*catalogues.battlePass->Levels[0].RegularCell.Reward()), c.guids);
    }
    ShopCatalogues catalogues =
        Small(PassWith(R"({"Type":"Money","Value":1})"), OffersWith(R"(["HAT/cap"])"));
    // The rewards of an offer go through the same lookup as those of the pass, again whatever the
    // case.
    EXPECT_EQ(catalogues.ItemGuidsOf(catalogues.offers->Offers[0].rewardsPack[0]),
              std::vector<std::string>{cap});
}

TEST(ShopCatalogueItems, ARewardOrOfferNamingNoItemIsRefusedWithWhereAndHow) {
    struct Case {
        std::string pass, offers, message;
    };
    // A reward that names no item, used where the pass must pass the check and the fault is to be
    // found in the offers.
    const std::string fine = R"({"Type":"Money","Value":1})";
    // Each message gives the file, the path to the reward and the name that was not found. Indexes
    // count from 0 but levels from 1, hence "Levels[0] (level 1)". In the second and fourth case
    // the first skin exists and the second does not, so a check of the first entry alone would
    // miss it.
    const Case cases[] = {
        {PassWith(R"({"Type":"Skin","Value":"Hat/Tophat"})"), OffersWith(R"(["Hat/Cap"])"),
         "battle_pass.json: Levels[0] (level 1).RegularCell.reward: no skin \"Hat/Tophat\" in skins.json; "
         "name an "
         "item of skins.json by its SkinName or Guid"},
        {PassWith(R"({"Type":"SkinSet","Value":["Hat/Cap","Face/Mask"]})"), OffersWith(R"(["Hat/Cap"])"),
         "no skin \"Face/Mask\" in skins.json"},
        {PassWith(R"({"Type":"Graffiti","Value":"graffiti/heart"})"), OffersWith(R"(["Hat/Cap"])"),
         "battle_pass.json: Levels[0] (level 1).RegularCell.reward: no graffiti \"graffiti/heart\" in "
         "graffiti.json; "
         "name an item of graffiti.json by its Guid or GraffitiSprite"},
        {PassWith(fine), OffersWith(R"(["Hat/Cap","Body/Cape"])"),
         "offers.json: Offers[0] (Gift).rewardsPack[0]: no skin \"Body/Cape\" in skins.json"},
    };
    for (const auto& c : cases) {
        ShopCatalogues catalogues = Small(c.pass, c.offers);
        const std::string message = Refusal([&] { catalogues.CheckItems(); });
        // Searches for a part of the message, which lets a case list just the piece it is about;
        // when no error is thrown the message is empty and the search fails.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace Lumiro::Shop
