// The facade: contexts, the no-ads rule, the ads seam, level-end reports and the load time.

#include "engine/core/date_time.h"
#include "kit_fixture.h"
#include "publisher/core/vantorel_ads_port.h"

namespace kit_test {
namespace {

/// An ads wrapper that offers everything and records what it was asked.
class ScriptedAds final : public VantorelSpace::VantorelAdsPort {
public:
    // Serves as availability and outcome at once: both availability queries return it,
    // ShowInterstitial returns it, and ShowRewarded passes it on as the reward flag.
    bool hasAds = true;
    std::vector<std::string> asked;
    // Holds the close callback of the last interstitial instead of running it, so the test decides
    // when the ad closes. It stays empty until ShowInterstitial is given a callback, and calling
    // an empty std::function throws.
    std::function<void()> pendingClose;

    void Init() override { asked.push_back("Init"); }
    void HideBanner() override { asked.push_back("HideBanner"); }
    void InitInterstitial() override { asked.push_back("InitInterstitial"); }
    void InitializeBanner() override { asked.push_back("InitializeBanner"); }
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
        asked.push_back("ShowInterstitial " + placement);
        pendingClose = std::move(onClosed);
        return hasAds;
    }
    // The two availability queries are not recorded, so a test can ask them and still compare the
    // whole of asked with an exact list.
    bool InterstitialAvailable(const std::string&) override { return hasAds; }
    bool RewardedAvailable(const std::string&) override { return hasAds; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded) override {
        asked.push_back("ShowRewarded " + placement);
        // Runs inside the call, unlike the interstitial's close callback, so the result can be
        // read as soon as ShowRewarded returns.
        onRewarded(hasAds);
    }
};

class VantorelFacadeTest : public KitFixture {};

TEST_F(VantorelFacadeTest, ContextsHaveTheirExactFormsWithValuesEscaped) {
    struct Case {
        std::string made, expected;
    };
    // The contexts are built before StartKit, so they must not need a running kit. The expected
    // texts are raw literals: the real line feed in the world name has to come out as a backslash
    // and an n. The last case holds text that would close the object early if its quotes were left
    // unescaped.
    const Case cases[] = {
        {Vantorel::CurrencyContext(5, 120, "shop"), R"({"amount":5,"total":120,"place":"shop"})"},
        {Vantorel::CurrencyContext(-3, 0, "say \"hi\"\\"),
         R"({"amount":-3,"total":0,"place":"say \"hi\"\\"})"},
        {Vantorel::ProgressionContext("w1", "s2", 3), R"({"world":"w1","stage":"s2","seq":3})"},
        {Vantorel::ProgressionContext("a\nb", "", 0), R"({"world":"a\nb","stage":"","seq":0})"},
        {Vantorel::PromoContext("Cat Run"), R"({"promo_target_app_name":"Cat Run"})"},
        {Vantorel::PromoContext("x\"}, {\"y"), R"({"promo_target_app_name":"x\"}, {\"y"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.made, c.expected);

    StartKit();
    Vantorel::ProgressionCompleted("w1", "s2", 3, 41);
    ASSERT_EQ(native.Count("progression_completed"), 1u);
    // The context is JSON kept as a string inside the JSON record, so its quotes are escaped a
    // second time. The fourth argument, 41, comes out as duration after seq.
    EXPECT_NE(native.Named("progression_completed")[0].record.find(
                  R"("context":"{\"world\":\"w1\",\"stage\":\"s2\",\"seq\":3,\"duration\":41}")"),
              std::string::npos);

    // Puts the start seven seconds before the fixture's clock, so the reported 7 must be now minus
    // this timestamp.
    native.startTimestamp = engine::ToUnixSeconds(clock.UtcNow()) - 7;
    Manager().gameStartCount = 4;
    Vantorel::LogGameLoadTime();
    // The repeated call must add no event, which the count of one below confirms.
    Vantorel::LogGameLoadTime();
    auto loads = native.Named("game_start");
    ASSERT_EQ(loads.size(), 1u);
    // Here both numbers are strings and a space follows each colon, unlike the contexts above. The
    // match is on exact text, so a change of spacing fails it.
    EXPECT_NE(loads[0].record.find(R"("context":"{\"load_time\": \"7\",\"session_nr\": \"4\"}")"),
              std::string::npos)
        << loads[0].record;
    // A map holds a key at most once, so this shows that the crash key was set, not how often.
    EXPECT_EQ(native.crashKeys.count("game_start"), 1u);
}

TEST_F(VantorelFacadeTest, CustomEventsObeyTheirSwitchWhileTheOthersGoOut) {
    StartKit();
    Remote().gameInternalSettings.events_disable_custom = true;
    // The switch has to stop both overloads, the plain one and the one that carries level and
    // stage.
    Vantorel::SendEvent("custom", "");
    Vantorel::SendEvent("custom", 2, 1, "");
    Vantorel::SendEventPromoShow("Other Game", "menu");
    Vantorel::LevelStart(4, "");
    Vantorel::HardIncome(1, 2, "pass");
    EXPECT_EQ(native.Count("custom"), 0u);
    EXPECT_EQ(native.Count("promo_show"), 1u);
    EXPECT_NE(native.Named("promo_show")[0].record.find(R"("placement":"menu")"), std::string::npos);
    EXPECT_EQ(native.Count("level_start"), 1u);
    EXPECT_EQ(native.Count("hard_income"), 1u);

    Remote().gameInternalSettings.events_disable_custom = false;
    Vantorel::SendEvent("custom", 2, 1, "c");
    // One, not three: the two events stopped earlier were dropped rather than kept for later, and
    // the switch is obeyed again without a restart.
    ASSERT_EQ(native.Count("custom"), 1u);
    EXPECT_NE(native.Named("custom")[0].record.find(R"("level":2,"stage":1,"context":"c")"),
              std::string::npos);
}

TEST_F(VantorelFacadeTest, WithoutAnAdsWrapperEveryCallbackRunsOnceWithNoAd) {
    int closed = 0, rewarded = 0;
    // Starts as true so that the final check fails unless a callback really delivered false.
    bool earned = true;
    // Before any kit exists, and with a kit that has no ads wrapper.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Vantorel::ShowInterstitial("int_finish_level", [&] { ++closed; }));
        // The callback may be left out, and then there is simply nothing to run.
        EXPECT_FALSE(Vantorel::ShowInterstitial("int_finish_level"));
        Vantorel::ShowRewarded("rew_shop_reward", [&](bool e) {
            ++rewarded;
            earned = e;
        });
        EXPECT_FALSE(Vantorel::RewardedAvailable("rew_shop_reward"));
        EXPECT_FALSE(Vantorel::InterstitialAvailable("int_finish_level"));
        EXPECT_EQ(Vantorel::GetServerTime(), -1);
        if (round == 0) StartKit();
    }
    // Each round passes one close callback and one reward callback, so 2 means exactly one run per
    // round.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rewarded, 2);
    EXPECT_FALSE(earned);
    // Another second of frames would reveal a callback that had also been queued for a later
    // frame.
    RunFor(1.0);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rewarded, 2);
}

TEST_F(VantorelFacadeTest, NoAdsStopsInterstitialsButNotRewardedAds) {
    MakeKit();
    ScriptedAds ads;
    // The wrapper is set between MakeKit and StartKit so that the start-up finds it and calls its
    // Init.
    kit->SetAds(&ads);
    StartKit();
    EXPECT_EQ(ads.asked, std::vector<std::string>{"Init"});

    int closed = 0;
    EXPECT_TRUE(Vantorel::ShowInterstitial("int_finish_level", [&] { ++closed; }));
    EXPECT_EQ(closed, 0);  // the wrapper runs it when its ad closes
    ads.pendingClose();
    EXPECT_EQ(closed, 1);

    Vantorel::NoAds();
    EXPECT_TRUE(Vantorel::noAds());
    EXPECT_EQ(Prefs().GetInt("vantorel_noads"), 1);
    EXPECT_EQ(native.Count("enable_noads"), 1u);
    // Emptied so that the exact comparison below covers only what reaches the wrapper under the
    // no-ads rule. The refused interstitial must not appear there.
    ads.asked.clear();
    EXPECT_FALSE(Vantorel::ShowInterstitial("int_finish_level", [&] { ++closed; }));
    EXPECT_EQ(closed, 2) << "called before ShowInterstitial returned";
    // hasAds is still true, so the two different answers come from the no-ads rule and not from
    // the wrapper.
    EXPECT_FALSE(Vantorel::InterstitialAvailable("int_finish_level"));
    EXPECT_TRUE(Vantorel::RewardedAvailable("rew_unlock_skin"));
    bool earned = false;
    Vantorel::ShowRewarded("rew_unlock_skin", [&](bool e) { earned = e; });
    EXPECT_TRUE(earned);
    EXPECT_EQ(ads.asked, std::vector<std::string>{"ShowRewarded rew_unlock_skin"});

    // The same call reports rew_pre while an ad is available and rew_nofill while none is, so
    // availability is asked at each call.
    Vantorel::RewardedButtonActive("rew_unlock_skin");
    ads.hasAds = false;
    Vantorel::RewardedButtonActive("rew_unlock_skin");
    ASSERT_EQ(native.Count("rew_pre"), 1u);
    ASSERT_EQ(native.Count("rew_nofill"), 1u);
    EXPECT_NE(native.Named("rew_nofill")[0].record.find(R"("context":"rew_unlock_skin")"), std::string::npos);
    EXPECT_NE(native.Named("rew_nofill")[0].record.find(R"("placement":"rew_unlock_skin")"),
              std::string::npos);

    Vantorel::DisableNoAds();
    EXPECT_FALSE(Vantorel::noAds());
    EXPECT_EQ(native.Count("disable_noads"), 1u);
    // Lifting the rule must set up interstitials and the banner again. Searching the list leaves
    // the order and any further calls open.
    EXPECT_NE(std::find(ads.asked.begin(), ads.asked.end(), "InitInterstitial"), ads.asked.end());
    EXPECT_NE(std::find(ads.asked.begin(), ads.asked.end(), "InitializeBanner"), ads.asked.end());
    // The wrapper is a local of this test while the kit belongs to the fixture, so the pointer is
    // cleared before the wrapper is destroyed.
    kit->SetAds(nullptr);
}

TEST_F(VantorelFacadeTest, NoAdsBeforeTheKitIsReadyIsSentOnceItIs) {
    // Holding back the consent answer keeps the kit short of ready for as long as the test needs.
    native.answerConsent = false;
    MakeKit();
    Vantorel::NoAds();  // before Init too
    Vantorel::Init();
    RunFor(0.2);
    EXPECT_EQ(native.Count("enable_noads"), 0u);
    native.Answer("Done");
    RunUntil([] { return Vantorel::initialized(); }, 5.0);
    // One more frame after readiness lets the held event go out. The count of one shows that it
    // was neither lost nor doubled.
    Frame();
    EXPECT_EQ(native.Count("enable_noads"), 1u);
}

TEST_F(VantorelFacadeTest, LevelCompleteSendsOnlyTheFirstTokenOfTheLevel) {
    StartKit();
    std::vector<int> completed;
    auto connection = kit->LevelCompleted.Connect([&](int level) { completed.push_back(level); });
    // Each entry is a level and a token. Level 3 has two tokens and sends "first"; the first token
    // of level 4 is empty, so nothing is sent although "late" follows; level 5 sends "five". Three
    // completed levels therefore give two tracked tokens.
    Remote().gameSettings.adjust_level_end_tokens = {{"3:first", "3:second", "4:", "4:late", "5:five"}};
    Remote().gameSettings.firebase_level_end = 5;
    // Builds the parsed token list from the strings, so it has to come after the assignment.
    Remote().ParseLevelEndTokens();

    Vantorel::LevelStart(3, "");
    EXPECT_TRUE(Manager()._level_started);
    EXPECT_EQ(native.crashKeys["level_start"], "3");
    Vantorel::LevelComplete(3, "won");
    Vantorel::LevelComplete(4, "");
    Vantorel::LevelComplete(5, "");
    EXPECT_FALSE(Manager()._level_started);
    ASSERT_EQ(attribution.tracked.size(), 2u);
    EXPECT_EQ(attribution.tracked[0].first, "first");
    EXPECT_EQ(attribution.tracked[0].second, (std::map<std::string, std::string>{{"level", "3"}}));
    EXPECT_EQ(attribution.tracked[1].first, "five");
    EXPECT_TRUE(native.Called("firebaseLevelEnd 5"));
    EXPECT_FALSE(native.Called("firebaseLevelEnd 3"));
    // The signal fires for level 4 as well, although that level sent no token.
    EXPECT_EQ(completed, (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(Logged("LevelComplete 3 - won"));
    EXPECT_NE(native.Named("level_complete")[0].record.find(R"("level":3,"stage":0,"context":"won")"),
              std::string::npos);

    Vantorel::StageStart(3, 2, "");
    EXPECT_EQ(Prefs().GetInt("vantorel_stage"), 2);
    // The level 3 and stage 2 in the record come from the StageStart before this call, not from
    // the arguments 1 and 2.
    Vantorel::SoftOutcome(1, 2, "x");
    EXPECT_NE(native.Named("soft_outcome")[0].record.find(R"("level":3,"stage":2,)"), std::string::npos);
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

TEST(VantorelSettingsTest, TheKitReadsItsKeysFromTheGamesSettings) {
    // Some names differ between the text and the struct: sdkKeys.ads lands in mediationSdkKey and
    // termsOfServiceUrl in termsOfUseUrl. The unknown key "other" must not disturb the rest.
    auto s = VantorelSpace::VantorelSettings::FromSettingsJson(
        R"({"gameId":"01HV6TESTGAME0000000000000","appToken":"t","configServer":"https://c.example.com",
            "sdkKeys":{"ads":"k","attribution":""},"privacyPolicyUrl":"https://p","termsOfServiceUrl":"https://t",
            "other":1})");
    EXPECT_EQ(s.gameId, "01HV6TESTGAME0000000000000");
    EXPECT_EQ(s.appToken, "t");
    EXPECT_EQ(s.configServer, "https://c.example.com");
    EXPECT_EQ(s.mediationSdkKey, "k");
    EXPECT_EQ(s.privacyPolicyUrl, "https://p");
    EXPECT_EQ(s.termsOfUseUrl, "https://t");
    // Empty text, a list, a value of the wrong type and text that is not JSON all have to yield
    // the defaults, including the timeout of 5 seconds, instead of an exception.
    for (const char* odd : {"", "[]", "{\"configServer\":5}", "not json"}) {
        auto d = VantorelSpace::VantorelSettings::FromSettingsJson(odd);
        EXPECT_EQ(d.configServer, "") << odd;
        EXPECT_EQ(d.requestTimeoutSeconds, 5.0);
    }
}

}  // namespace
}  // namespace kit_test
