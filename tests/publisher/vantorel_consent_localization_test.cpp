// Localisation, the consent popup and attribution.

#include "engine/scene/object.h"
#include "kit_fixture.h"
#include "publisher/core/gdpr_manager.h"
#include "publisher/core/gdpr_popup.h"
#include "publisher/core/vantorel_attribution.h"
#include "publisher/core/vantorel_localization.h"
#include "publisher/core/vantorel_localization_text.h"

namespace kit_test {
namespace {

using VantorelSpace::LocalizationData;
using VantorelSpace::VantorelLanguages;

class VantorelConsentLocalizationTest : public KitFixture {
protected:
    VantorelSpace::VantorelLocalization& Texts() const { return kit->Localization(); }
    static std::vector<LocalizationData> Rows() {
        LocalizationData title;
        title.code = "title";
        title.en = "Hello {1}";
        title.fr = "Bonjour {1}";
        LocalizationData lines;
        lines.code = "lines";
        lines.en = "one\\ntwo\\tthree {2}{2}";
        LocalizationData links;
        links.code = "gdpr_term_of_use_link";
        links.en = "https://example.com/terms";
        return {title, lines, links};
    }
};

TEST_F(VantorelConsentLocalizationTest, TheDeviceLanguageChoosesTheTextsWithEnglishBehind) {
    MakeKit();
    struct Case {
        std::string system, locale;
        bool localeThrows;
        VantorelLanguages chosen;
        const char* warning;
    };
    const Case cases[] = {
        {"French", "fr", false, VantorelLanguages::French, nullptr},
        {"Czech", "cs", false, VantorelLanguages::English,
         "Lanugage: Czech is not supported! Changing to English!"},
        {"", "hi", false, VantorelLanguages::English, "Lanugage: Hindi is not supported!"},
        {"", "de", false, VantorelLanguages::English, nullptr},
        {"", "", true, VantorelLanguages::English, "the default locale: no default locale"},
        {"ChineseTraditional", "zh", false, VantorelLanguages::ChineseTraditional, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system + "/" + c.locale);
        platform.systemLanguage = c.system;
        platform.localeCode = c.locale;
        platform.localeThrows = c.localeThrows;
        messages.clear();
        Texts().Setup(Rows());
        EXPECT_EQ(Texts().currentLanguage, c.chosen);
        if (c.warning) {
            EXPECT_TRUE(Logged(c.warning));
        }
    }
    platform.systemLanguage = "French";
    Texts().Setup(Rows());
    EXPECT_EQ(Texts().GetLocalizedText("title", "Ann"), "Bonjour Ann");
    EXPECT_EQ(Texts().GetLocalizedText("lines", {}, "x"), "one\ntwo\tthree xx") << "no French text: English";
    EXPECT_EQ(Texts().GetLocalizedText("title"), "Bonjour {1}");
    EXPECT_FALSE(Texts().keyNotFound);
    EXPECT_EQ(Texts().GetLocalizedText("missing"), "NOT FOUND[missing]");
    EXPECT_TRUE(Texts().keyNotFound);
    Texts().OverrideLanguage(VantorelLanguages::German);
    EXPECT_EQ(Texts().GetLocalizedText("title", "Bo"), "Hello Bo");
    kit->Manager().OverrideLanguage(VantorelLanguages::French);  // the manager's door to the same
    EXPECT_EQ(kit->Manager().GetLocalizedText("title", "Bo"), "Bonjour Bo");
}

TEST_F(VantorelConsentLocalizationTest, ATextComponentShowsItsKeyOrKeepsItsDesignedText) {
    MakeKit();
    Texts().Setup(Rows());
    engine::Object& o = engine->GetWorld().ActiveScene().CreateObject("label");
    auto& label = o.Add<VantorelSpace::VantorelTextLabel>();
    label.text = "Designed";
    auto& missing = o.Add<VantorelSpace::VantorelLocalizationText>();
    missing.key = "nothing";
    missing.textTransformation = VantorelSpace::TextTransformation::ToUpper;
    std::string other = "x";
    engine::Object& o2 = engine->GetWorld().ActiveScene().CreateObject("label2");
    auto& found = o2.Add<VantorelSpace::VantorelLocalizationText>();
    found.key = "title";
    found.textComponent = {[&] { return other; }, [&](const std::string& t) { other = t; }};
    engine::Object& o3 = engine->GetWorld().ActiveScene().CreateObject("bare");
    o3.Add<VantorelSpace::VantorelLocalizationText>().key = "title";
    Frame();
    EXPECT_EQ(label.text, "DESIGNED");
    EXPECT_EQ(other, "Hello {1}");
    EXPECT_TRUE(Logged("No Text component attached!!"));
}

TEST_F(VantorelConsentLocalizationTest, TheConsentPopupShowsTheRightWindowAndGoesOnAccept) {
    settings.termsOfUseUrl = "https://example.com/default-terms";
    settings.privacyPolicyUrl = "https://example.com/default-privacy";
    MakeKit();
    engine->GetWorld().RegisterTemplate("GdprPopup", [](engine::Object& root) {
        for (const char* name : {"releaseWindowWithAccept", "releaseWindowWithClose", "testWindowWithAccept",
                                 "testWindowWithClose"})
            root.CreateChild(name).SetActive(false);
    });
    auto shown = [&](const char* window) {
        auto* popup = kit->Gdpr().Popup();
        return popup && popup->GetObject().ActiveSelf() && popup->GetObject().Find(window)->ActiveSelf();
    };

    Vantorel::ShowGDPRPopup();
    EXPECT_TRUE(shown("testWindowWithAccept")) << "without both links in the texts: the test layout";
    VantorelSpace::GdprPopup* first = kit->Gdpr().Popup();
    first->OpenURL("gdpr_privacy_policy_link");
    first->OpenURL("https://example.com/other");
    EXPECT_EQ(platform.opened,
              (std::vector<std::string>{"https://example.com/default-privacy", "https://example.com/other"}));
    first->ClickAccept();
    EXPECT_EQ(Prefs().GetInt("GDPRConsent"), 1);
    EXPECT_TRUE(kit->Gdpr().gdprConsent());
    Frame();
    EXPECT_EQ(kit->Gdpr().Popup(), nullptr);

    auto rows = Rows();
    LocalizationData privacy;
    privacy.code = "gdpr_privacy_policy_link";
    privacy.en = "https://example.com/privacy";
    rows.push_back(privacy);
    Texts().Setup(rows);
    Vantorel::ShowGDPRPopup();
    EXPECT_TRUE(shown("releaseWindowWithClose")) << "consent stored, both links: release layout with close";
    kit->Gdpr().Popup()->OpenURL("gdpr_privacy_policy_link");
    EXPECT_EQ(platform.opened.back(), "https://example.com/privacy");
}

TEST_F(VantorelConsentLocalizationTest, AttributionReportsANewNetworkOnceAndAppliesItsCampaign) {
    WriteText(
        data.path / ("GameConfig_" + settings.gameId + "_1.4.0"),
        R"({"game_settings":{"adjust_id":"attr-app"},"ad_config":{"additional_time_settings":{"campaigns":[
                  {"spring":[{"after_start":8}]}]}}})");
    attribution.adid = "adid-9";
    device::AttributionAnswer answer;
    answer.network = "Meta";
    answer.campaign = "Spring_Sale";
    answer.adgroup = "group-1";
    answer.trackerToken = "trk";
    answer.costAmount = 0.25;
    answer.fbInstallReferrer =
        R"({"fb_install_referrer_publisher_platform":"unknown","fb_install_referrer_campaign_group_name":"cg",)"
        R"("fb_install_referrer_adgroup_name":"ag"})";
    attribution.attribution = answer;
    StartKit();
    Frame();
    ASSERT_TRUE(attribution.started);
    EXPECT_EQ(attribution.started->appToken, "attr-app");
    EXPECT_EQ(attribution.started->externalDeviceId, "device-unique-1");
    EXPECT_EQ(attribution.globals["app_version"], "1.4.0");
    EXPECT_NE(native.Named("attribution_start").at(0).record.find(R"("context":"attr-app")"),
              std::string::npos);
    EXPECT_EQ(Manager().externalDeviceId, "adid-9");
    EXPECT_EQ(attribution.attributionQuestions, 0);

    RunFor(5.1);
    EXPECT_EQ(attribution.attributionQuestions, 1);
    EXPECT_EQ(Manager().source, "fb_unknown");
    EXPECT_EQ(Manager().campaign, "cg");
    EXPECT_EQ(Manager().creative, "ag");
    EXPECT_EQ(Prefs().GetString("vantorel_sourceAppId"), "group-1");
    auto conversion = native.Named("conversion_data");
    ASSERT_EQ(conversion.size(), 1u);
    EXPECT_NE(
        conversion[0].record.find(
            R"(\"adid\":\"adid-9\",\"network\":\"Meta\",\"adgroup\":\"group-1\",\"campaign\":\"Spring_Sale\")"),
        std::string::npos)
        << conversion[0].record;
    EXPECT_NE(conversion[0].record.find(R"(\"costAmount\":0.25,)"), std::string::npos);
    EXPECT_EQ(Remote().adsConfig.after_start, 8);
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "spring");
    Frame();
    EXPECT_NE(native.Named("ads_timing_config").back().record.find(R"("context":"spring")"),
              std::string::npos);

    // Next start: the stored source equals the network, so nothing is reported.
    EndKit();
    attribution.attribution->fbInstallReferrer.clear();
    attribution.attribution->network = "fb_unknown";
    native.events.clear();
    StartKit();
    RunFor(5.5);
    EXPECT_EQ(attribution.attributionQuestions, 2);
    EXPECT_EQ(native.Count("conversion_data"), 0u);
}

}  // namespace
}  // namespace kit_test
