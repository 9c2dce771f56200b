// The context texts of the ad events: exact member order and spacing, and escaping.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "publisher/core/vantorel_ad_records.h"

namespace ads_test {
namespace {

using VantorelSpace::VantorelAdRecords;

// Builds ads and errors with the fixture's helpers, turns them into context texts through
// VantorelAdRecords, and judges the result in two ways. The first test compares whole strings, so
// one moved member or space fails it. The second feeds in quotes, backslashes and control
// characters and asks the engine's JSON parser to read the texts. The record functions are called
// without an object, and no state passes between the tests.
TEST(VantorelAdRecordsTest, OrdinaryValuesGiveTheFormsExactly) {
    // Only the unit, placement and revenue are chosen here. Default, 120, NetA, np-1 and cr-9 in
    // the expected texts come from the helper's own values, so changing those breaks the cases
    // below.
    device::AdInfo ad = Ad("unit-7", "rew_shop_reward", 0.0042);
    struct Case {
        std::string form, expected;
    };
    // Spacing and quoting differ from form to form and count as part of the text: BannerPaidForm
    // has a space after its opening brace, the app-open forms have one inside some values, and the
    // latency is a bare 300 in SerializeErrorData but a quoted one in FormattedError. Merging two
    // forms into one template would fail here. The error texts use the ~ delimiter because they
    // hold a parenthesis followed by a quote, which would end a plain raw string.
    const Case cases[] = {
        {VantorelAdRecords::LoadedForm(ad),
         R"({"waterfall_info_name": "Default", "waterfall_info_latency": "120", "network": "NetA", )"
         R"("ad_unit_identifier": "unit-7" , "network_placement":"np-1", "creative_identifier":"cr-9", )"
         R"("ad_info_placement": "rew_shop_reward", "revenue_cpm": "420"})"},
        {VantorelAdRecords::CloseForm("rew_shop_reward", ad),
         R"({"placement": "rew_shop_reward", "network": "NetA", "ad_unit_identifier": "unit-7" , )"
         R"("network_placement":"np-1", "creative_identifier":"cr-9", "ad_info_placement": "rew_shop_reward", )"
         R"("revenue_cpm": "420"})"},
        {VantorelAdRecords::BannerPaidForm(ad),
         R"({ "placement": "banner", "network": "NetA", "ad_unit_identifier": "unit-7" , "network_placement":"np-1", )"
         R"("creative_identifier":"cr-9", "ad_info_placement": "rew_shop_reward", "revenue_cpm": "420"})"},
        {VantorelAdRecords::BannerClickForm(ad),
         R"({ "placement": "banner", "network": "NetA", "ad_unit_identifier": "unit-7" , "network_placement":"np-1", )"
         R"("creative_identifier":"cr-9", "placement": "rew_shop_reward", "revenue_cpm": "420"})"},
        {VantorelAdRecords::AppOpenLoadedForm(ad),
         R"({"waterfall_info_name": " Default", "waterfall_info_latency": "120", "network": "NetA", )"
         R"("ad_unit_identifier": " unit-7" , "network_placement":"np-1", "creative_identifier":"cr-9", )"
         R"("placement": "rew_shop_reward", "revenue_cpm": "420"})"},
        {VantorelAdRecords::AppOpenCloseForm("app_start", ad),
         R"({"placement": " app_start", "network": "NetA", "ad_unit_identifier": " unit-7" , )"
         R"("network_placement":"np-1", "creative_identifier":"cr-9", "placement": "rew_shop_reward", )"
         R"("revenue_cpm": "420"})"},
        {VantorelAdRecords::SerializeErrorData(NoFill()),
         R"~({"error_info":"MediationError(no fill)","waterfall_info_name":"Default","waterfall_info_latency":300})~"},
        {VantorelAdRecords::FormattedError(NoFill()),
         R"~({"error_info": "MediationError(no fill)", "waterfall_info_name": "Default", "waterfall_info_latency": "300" })~"},
        {VantorelAdRecords::AppOpenFormattedError(NoFill()),
         R"~({"error_info": "MediationError(no fill)", "waterfall_info_name": " Default", "waterfall_info_latency": "300" })~"},
        {VantorelAdRecords::WaterfallRecord(ad.waterfall),
         R"([{"network_name":"NetA","ad_load_state":"AD_LOADED", "latency":"80", "error_code":"", "error_message":""},)"
         R"({"network_name":"NetB","ad_load_state":"FAILED_TO_LOAD", "latency":"40", "error_code":"NO_FILL", )"
         R"("error_message":"No fill"}])"},
        {VantorelAdRecords::WaterfallRecord({}), "[]"},
        {VantorelAdRecords::NetworkRecord({{"NetA", "1.2.0.0", "1.2"}, {"NetB", "7", "7.1"}}),
         R"([{"network": "NetA", "AdapterVersion": "1.2.0.0", "SdkVersion": "1.2"},)"
         R"({"network": "NetB", "AdapterVersion": "7", "SdkVersion": "7.1"}])"},
        {VantorelAdRecords::NetworkRecord({}), "[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.form, c.expected);

    // The revenue is scaled by 100,000 and printed without trailing zeros: 0.0042 gives the 420
    // seen above, and 0.000123 gives 12.3, so the result need not be whole.
    EXPECT_EQ(VantorelAdRecords::RevenueCpm(0.0), "0");
    EXPECT_EQ(VantorelAdRecords::RevenueCpm(1.5), "150000");
    EXPECT_EQ(VantorelAdRecords::RevenueCpm(0.000123), "12.3");
}

TEST(VantorelAdRecordsTest, ValuesAreEscapedSoEveryContextStaysJson) {
    device::AdInfo ad = Ad("unit \"7\"", "a\\b", 0.0);
    ad.networkName = "Net\nA";
    ad.waterfall.name = "W\"";
    ad.waterfall.networkResponses = {{"N\"", "S", 1, device::MediatedNetworkError{"C\\", "M\t"}}};
    device::AdErrorInfo error{"err \"x\"", ad.waterfall};
    // JSON forbids a raw control character inside a string, so escaping that covered only quotes
    // and backslashes would fail on the \x01 of the last text.
    for (const std::string& text :
         {VantorelAdRecords::LoadedForm(ad), VantorelAdRecords::CloseForm("p\"q", ad),
          VantorelAdRecords::BannerPaidForm(ad), VantorelAdRecords::BannerClickForm(ad),
          VantorelAdRecords::AppOpenLoadedForm(ad), VantorelAdRecords::AppOpenCloseForm("p\"", ad),
          VantorelAdRecords::FormattedError(error), VantorelAdRecords::AppOpenFormattedError(error),
          VantorelAdRecords::SerializeErrorData(error), VantorelAdRecords::WaterfallRecord(ad.waterfall),
          VantorelAdRecords::NetworkRecord({{"a\"b", "\\", "\x01"}})}) {
        EXPECT_TRUE(engine::ParseJson(text).has_value()) << text;
    }
    // Parsing alone would not notice a character that was dropped or escaped twice, so three
    // values are read back and compared with the input. The ASSERT guards the dereferences after
    // it.
    auto close = engine::ParseJson(VantorelAdRecords::CloseForm("p\"q", ad));
    ASSERT_TRUE(close);
    EXPECT_EQ(engine::GetString(*close, "placement", ""), "p\"q");
    EXPECT_EQ(engine::GetString(*close, "ad_unit_identifier", ""), "unit \"7\"");
    EXPECT_EQ(engine::GetString(*close, "network", ""), "Net\nA");
}

}  // namespace
}  // namespace ads_test
