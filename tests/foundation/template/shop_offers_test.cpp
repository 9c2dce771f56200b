/*
 * Feeds small offer files to the parser and checks that bad ones are refused with a message naming
 * the place and the reason. A table pairs each text with a piece of the expected message, and a
 * helper turns the thrown error into a string to search. One good offer at the end shows that an
 * empty reward list is allowed when the offer removes ads.
 */
#include <gtest/gtest.h>

#include "foundation/template/data_error.h"
#include "foundation/template/offers/shop_offers_config.h"

namespace Corvel {
namespace {

/// The message of the DataError `f` throws; empty when it throws none.
template <class F>
std::string Refusal(F&& f) {
    // Another exception type passes through and fails the test, so a refusal has to be a
    // DataError.
    try {
        f();
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

TEST(ShopOffers, BadOffersAreRefusedByFileOfferAndReason) {
    // Both pieces are bare fields without outer braces, so a case can leave one out or repeat it.
    // The first case has no guid, which the message shows as an empty value.
    const std::string guid = R"("guid":"77777777-7777-4777-8777-777777777777")";
    const std::string coins = R"("rewardsPack":[{"RewardType":"Money","RewardValue":10}])";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Offers":[{"title":"Gift",)" + coins + "}]}",
         "offers.json: Offers[0] (Gift): \"guid\" \"\" should be a GUID"},
        {R"({"Offers":[{)" + guid + R"(,"unlockType":"Money",)" + coins + "}]}",
         "an offer for coins needs a \"cost\" above 0"},
        {R"({"Offers":[{)" + guid + R"(,"unlockType":"Ad","cost":5,)" + coins + "}]}",
         "an offer taken by \"Ad\" costs nothing"},
        {R"({"Offers":[{)" + guid + R"(,"unlockType":"Battlepass",)" + coins + "}]}",
         "\"Battlepass\" is not a way to take an offer"},
        {R"({"Offers":[{)" + guid + R"(,"rewardsPack":[]}]})",
         "\"rewardsPack\" should list what the offer gives"},
        {R"({"Offers":[{)" + guid + R"(,"rewardsPack":[{"RewardType":"Money"}]}]})",
         "Offers[0].rewardsPack[0]: a coin or gem reward needs a \"RewardValue\" above 0"},
        {R"({"Offers":[{)" + guid + R"(,"rewardsPack":[{"RewardType":"Skin"}]}]})",
         "a skin reward needs the skins it gives in \"SkinsReward\""},
        {R"({"Offers":[{)" + guid + "," + coins + "},{" + guid + "," + coins + "}]}",
         "Offers[1]: guid 77777777-7777-4777-8777-777777777777 is used twice"},
    };
    // An accepted text gives an empty refusal, which contains none of the messages, so the case
    // fails.
    for (const auto& [text, message] : cases) {
        const std::string refusal = Refusal([&] { (void)ShopOffersConfig::Parse(text, "offers.json"); });
        EXPECT_NE(refusal.find(message), std::string::npos) << text << "\n" << refusal;
    }
    // A no-ads offer may give nothing besides.
    auto noAds = ShopOffersConfig::Parse(
        R"({"Offers":[{)" + guid +
            R"(,"isPermanent":true,"isNoAds":true,"isNoAdsOnly":true,"unlockType":"Diamonds","cost":99.9,"rewardsPack":[]}]})",
        "offers.json");
    const ShopItem* offer = noAds.Find("77777777-7777-4777-8777-777777777777");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->IsNoAds() && offer->IsNoAdsOnly() && offer->IsPermanent());
    // 99.9 has no exact binary form, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(offer->Cost(), 99.9f);
}

}  // namespace
}  // namespace Corvel
