// The remote document: reading it, the ad-timing overrides, and the two requests against a real
// server on the loopback address, with every way a server can fail.

#include "kit_fixture.h"
#include "publisher/core/vantorel_remote_document.h"

namespace kit_test {
namespace {

using VantorelSpace::ParseRemoteDocument;

class VantorelRemoteConfigTest : public KitFixture {
protected:
    // The 1.4.0 is the application's version. It stays in the name even when the document brings
    // another version, such as the 2.0 used further down.
    fs::path DeviceCopy() const { return data.path / ("GameConfig_" + settings.gameId + "_1.4.0"); }
    /// Starts the kit and runs frames in real time until it is ready.
    void StartAgainstServer() {
        MakeKit();
        Vantorel::Init();
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(RunRealtimeUntil([] { return Vantorel::initialized(); }, 10.0)) << "not ready in time";
    }
    void ApplyAdConfig(const std::string& adConfigJson) {
        // Wraps the text as the only section of a document and applies it by the normal route, so
        // ad timings in these tests are read by the same code as real ones.
        ASSERT_TRUE(Remote().ApplyDocument(R"({"ad_config":)" + adConfigJson + "}", true));
    }
};

TEST_F(VantorelRemoteConfigTest, TheDocumentIsReadByKeyInAnyCaseWithDefaultsForWhatIsMissing) {
    std::string error;
    auto d = ParseRemoteDocument(
        R"({"GAME_CONFIG":{"NotificationEnabled":true,"CrossPromoData":{"a":1},"DiscordData":null,
            "OfferwallProgressionData":["3:tok"]},
            "Internals":{"events_disable_custom":true,"unknown":5},
            "ad_config":{"After_Start":60,"between_interstitial_array":[10,20]},
            "ads_placements":[{"placement":"int_finish_level","status":"off","type":"interstitial"}],
            "version":2.5, "gdpr":"TRUE", "debug":true})",
        &error);
    ASSERT_TRUE(d) << error;
    ASSERT_TRUE(d->game_config);
    EXPECT_TRUE(d->game_config->NotificationEnabled);
    // An object is kept as its JSON text, while the null for DiscordData counts as not given. The
    // number 2.5 likewise becomes the text "2.5" in version.
    EXPECT_EQ(d->game_config->CrossPromoData, R"({"a":1})");
    EXPECT_FALSE(d->game_config->DiscordData);
    EXPECT_EQ(d->game_config->OfferwallProgressionData, std::vector<std::string>{"3:tok"});
    EXPECT_TRUE(d->internals->events_disable_custom);
    // The document does not mention banner_enabled, so this is its default, as is the 35 for
    // between_interstitial below.
    EXPECT_TRUE(d->internals->banner_enabled);
    EXPECT_EQ(d->ad_config->after_start, 60);
    EXPECT_EQ(d->ad_config->between_interstitial, 35);
    EXPECT_EQ(d->ad_config->between_interstitial_array, (std::vector<int>{10, 20}));
    // A section missing from the document stays unset, which a reader can tell apart from a
    // section that is there with default values.
    EXPECT_FALSE(d->game_settings);
    EXPECT_EQ(d->version, "2.5");

    struct Bad {
        const char* text;
        const char* says;
    };
    // One wrong value rejects the whole document, and the message gives the path to it. List
    // positions count from zero, so localization[1] is the 7 after a good first entry. A fraction
    // is not rounded to a whole number, and an empty object does not pass for an empty list.
    for (Bad bad :
         {Bad{"{\"ad_config\":{\"after_start\":\"soon\"}}", "ad_config.after_start: expected a whole number"},
          Bad{"{\"ad_config\":{\"after_start\":1.5}}", "ad_config.after_start"},
          Bad{"{\"ads_placements\":{}}", "ads_placements: expected a list"},
          Bad{"{\"localization\":[{\"code\":\"a\"},7]}", "localization[1]: expected an object"},
          Bad{"[1,2]", "document: expected an object"}, Bad{"{\"game_config\": {", "not JSON"}}) {
        EXPECT_FALSE(ParseRemoteDocument(bad.text, &error)) << bad.text;
        EXPECT_NE(error.find(bad.says), std::string::npos) << error;
    }
}

TEST_F(VantorelRemoteConfigTest, TheFirstCountryTierThatListsTheCountryWins) {
    MakeKit();
    // For Germany, t1 does not match, and "nolist" is passed over because a tier without countries
    // matches nobody. Then t2 matches, letter case aside, and ends the search, so after_start
    // becomes 60 and not the 90 of t3.
    ApplyAdConfig(R"({"after_first_start":5,"additional_time_settings":{"countries":[
        {"id":"t1","countries":["US"],"after_start":10},
        {"id":"nolist","after_start":20},
        {"id":"t2","countries":["GERMANY","Austria"],"after_start":60},
        {"id":"t3","countries":["germany"],"after_start":90}]}})");
    Remote().UpdateCountryTimeSettings(Remote().adsConfig.additional_time_settings, "Germany");
    EXPECT_EQ(Remote().adsConfig.after_start, 60);
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "t2");
    // A tier changes only the timings it names: the 5 from ad_config and the default 35 both stay.
    EXPECT_EQ(Remote().adsConfig.after_first_start, 5);
    EXPECT_EQ(Remote().adsConfig.between_interstitial, 35);

    // This ad_config has no tiers, and those of the first must be gone with it. Otherwise Germany
    // would match t2 again and turn 31 into 60.
    ApplyAdConfig(R"({"after_start":31})");
    // Put back by hand, so that the check below shows this update left the status alone.
    Remote().statusOfAdsTimeConfig = "default";
    Remote().UpdateCountryTimeSettings(Remote().adsConfig.additional_time_settings, "Germany");
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "default");
    EXPECT_EQ(Remote().adsConfig.after_start, 31);
}

TEST_F(VantorelRemoteConfigTest, EveryMatchingCampaignKeywordAppliesAndTheLastOneNamesTheStatus) {
    MakeKit();
    // "Summer_Promo_US" contains "promo" and "us" in any letter case but not "eu". The first sets
    // after_start to 10 and the second sets between_interstitial to 50, so both changes stand
    // together. A value of 99 would mean that "eu" had been applied.
    ApplyAdConfig(R"({"additional_time_settings":{"campaigns":[
        {"promo":[{"after_start":10}],"us":[{"between_interstitial":50,"disabel_banner":true}],"eu":[{"after_start":99}]}]}})");
    Remote().UpdateCampaignTimeSettings(Remote().adsConfig.additional_time_settings, "Summer_Promo_US");
    EXPECT_EQ(Remote().adsConfig.after_start, 10);
    EXPECT_EQ(Remote().adsConfig.between_interstitial, 50);
    EXPECT_TRUE(Remote().adsConfig.disabel_banner);
    EXPECT_FALSE(Remote().adsConfig.disabel_interstitial);
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "us");

    // A keyword whose value is not a list of timings ends the update; what came before stays.
    ApplyAdConfig(
        R"({"additional_time_settings":{"campaigns":[{"a":[{"after_rewarded":1}],"b":{"x":1},"c":[{"after_rewarded":3}]}]}})");
    // The campaign "abc" contains all three keywords, so it is the bad value of "b", and not a
    // missing match, that keeps "c" from setting 3.
    Remote().UpdateCampaignTimeSettings(Remote().adsConfig.additional_time_settings, "abc");
    EXPECT_EQ(Remote().adsConfig.after_rewarded, 1);
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "a");
}

TEST_F(VantorelRemoteConfigTest, LevelEndTokensNeedALevelAndOneColon) {
    MakeKit();
    // Skipped are "x:def" for having no number, "7" for having no colon and "9:g:h" for having
    // two. A bad entry does not end the reading, as the two good ones after it show. Spaces around
    // a level are accepted, and so is a negative level.
    Remote().gameSettings.adjust_level_end_tokens = {
        {"5:abc", "x:def", "7", "9:g:h", " 11 :eleven", "-2:neg"}};
    Remote().ParseLevelEndTokens();
    std::vector<std::pair<int, std::string>> parsed;
    for (const auto& t : Remote().GetParsedTokens()) parsed.emplace_back(t.endLevel, t.endToken);
    EXPECT_EQ(parsed, (std::vector<std::pair<int, std::string>>{{5, "abc"}, {11, "eleven"}, {-2, "neg"}}));
}

TEST_F(VantorelRemoteConfigTest, AFirstStartWithoutServerOrCopyRunsOnTheDefaults) {
    StartKit();
    const auto& ads = Remote().adsConfig;
    EXPECT_EQ(ads.after_start, 30);
    EXPECT_EQ(ads.between_interstitial, 35);
    EXPECT_EQ(ads.after_rewarded, 45);
    EXPECT_EQ(ads.after_first_start, 0);
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "default");
    EXPECT_FALSE(Vantorel::remoteConfig().NotificationEnabled);
    // A missing copy is worth a log line but is normal on a first start, so nothing may be added
    // to problems.
    EXPECT_TRUE(Logged("Local GameConfig for version 1.4.0 not found"));
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Running on the defaults must not write a copy, or the next start would find it as if a
    // server had sent it.
    EXPECT_FALSE(fs::exists(DeviceCopy()));
}

TEST_F(VantorelRemoteConfigTest, TheFirstAddressCarriesEncodedValuesAndTheTokenGoesOnlyToTheFirstRequest) {
    ConfigServer server;
    // The address ends in a slash on purpose; joining it with the path must not give two, which
    // the search for "//configs" below checks.
    settings.configServer = server.Url() + "/";
    settings.bundleId = "com.example.lumiro";
    // The id holds characters that have a meaning in an address. Left as they are, the & would end
    // the value early and the # would cut off everything after it.
    platform.uniqueId = "a b&c=d/#";
    server.document = R"({"version":"2.0","game_config":{"NotificationEnabled":true},
        "game_settings":{"live_version":"live-3","nimbrava_host":"cloud.example.com"},
        "ad_config":{"after_start":12,"additional_time_settings":{"countries":[{"id":"de","countries":["germany"],"after_rewarded":70}]}}})";
    StartAgainstServer();
    auto seen = server.Seen();
    // Two requests make one load: the first asks where the document is, the second fetches it from
    // the address in the answer.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].starts_with("/configs/version/" + settings.gameId + "/1.4.0?")) << seen[0];
    EXPECT_NE(seen[0].find("device_id=a b&c=d/#"), std::string::npos) << "decoded back whole: " << seen[0];
    EXPECT_NE(seen[0].find("install_store=test_store"), std::string::npos);
    EXPECT_TRUE(seen[0].ends_with(" Bearer " + settings.appToken)) << seen[0];
    // In a recorded line the authorization follows the last space, and here nothing does: the
    // second request carried no token.
    EXPECT_EQ(seen[1], "/doc? ");

    std::string url = Remote().GetRemoteConfigUrl();
    EXPECT_NE(url.find("&device_id=a%20b%26c%3Dd%2F%23&bundle_id=com.example.lumiro&"), std::string::npos)
        << url;
    EXPECT_EQ(url.find("//configs"), std::string::npos) << url;

    EXPECT_EQ(Remote().adsConfig.after_start, 12);
    // The "de" tier lists germany, so 70 replaces the default 45, while after_start keeps the 12
    // from ad_config because the tier does not name it.
    EXPECT_EQ(Remote().adsConfig.after_rewarded, 70);
    EXPECT_EQ(Remote().statusOfAdsTimeConfig, "de");
    // The document states neither the player's country nor gdpr, so these values have to reach the
    // kit by another way than the document.
    EXPECT_EQ(Remote().country, "Germany");
    EXPECT_EQ(Vantorel::info().countryCode(), "DE");
    EXPECT_EQ(Vantorel::info().liveVersion(), "live-3");
    EXPECT_EQ(Vantorel::NimbravaHost(), "cloud.example.com");
    EXPECT_TRUE(Remote().gdpr);
    EXPECT_TRUE(Vantorel::remoteConfig().NotificationEnabled);
    // The copy on the device is the text exactly as received, not one written again from the
    // parsed values.
    EXPECT_EQ(ReadText(DeviceCopy()), server.document);
    // The token is a credential, so no logged message may contain it, not even one about the
    // request that carried it.
    for (const auto& m : messages) EXPECT_EQ(m.find(settings.appToken), std::string::npos) << m;
    auto timing = native.Named("ads_timing_config");
    ASSERT_EQ(timing.size(), 1u);
    EXPECT_NE(timing[0].record.find(R"("context":"de")"), std::string::npos);
}

TEST_F(VantorelRemoteConfigTest, TheTokenDoesNotFollowARedirectToAnotherServer) {
    ConfigServer first, other;
    first.mode = ConfigServer::Mode::RedirectElsewhere;
    first.redirectTarget = other.Url("/echo-auth");
    settings.configServer = first.Url();
    StartAgainstServer();
    ASSERT_EQ(other.Seen().size(), 1u);
    // The redirect itself is followed, since the second server sees one request, but the
    // authorization part after the space is empty. The load then fails at its second step, which
    // is logged, and the kit still becomes ready.
    EXPECT_EQ(other.Seen()[0], "/echo-auth? ") << "the other server saw the token";
    EXPECT_TRUE(Logged("Problem with getting 2nd remote config from URL: "));
}

TEST_F(VantorelRemoteConfigTest, AFailingServerLeavesTheCachedDocumentInForceAndInPlace) {
    const std::string cached = R"({"version":"from-cache","ad_config":{"after_start":77}})";
    // The short timeout ends the hanging case and the limit of 256 KiB the endless one, so that
    // each round fits into the 3 seconds checked below.
    settings.requestTimeoutSeconds = 0.5;
    settings.maxDocumentBytes = 256u << 10;
    struct Case {
        const char* what;
        ConfigServer::Mode mode;
        bool refuse;
        const char* logged;
    };
    const Case cases[] = {
        {"refuses", ConfigServer::Mode::Good, true,
         "1st remote config error: Error while fetching remote config from"},
        {"hangs", ConfigServer::Mode::Hang, false, "within 0.5 s"},
        {"answers 500", ConfigServer::Mode::Error500, false, "HTTP status 500"},
        {"sends garbage", ConfigServer::Mode::Garbage, false, "the answer cannot be read"},
        {"sends endless data", ConfigServer::Mode::Endless, false, "1st remote config error"},
        {"names no document", ConfigServer::Mode::NoUrl, false, "Problem with getting 2nd remote config"},
        {"names a file", ConfigServer::Mode::FileUrl, false, "only http and https addresses are fetched"},
        {"sends a broken document", ConfigServer::Mode::BadDocument, false, "the document cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again for every case, so that a copy damaged in one round cannot decide the
        // next.
        WriteText(DeviceCopy(), cached);
        ConfigServer server;
        server.mode = c.mode;
        // Nothing normally listens on port 1 of the loopback address, so the connection is refused
        // at once, and the mode of the server in this round plays no part.
        settings.configServer = c.refuse ? "http://127.0.0.1:1" : server.Url();
        // Emptied so that the check for the logged text cannot be met by a message from an earlier
        // round.
        messages.clear();
        auto start = std::chrono::steady_clock::now();
        StartAgainstServer();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        // 77 stands only in the cached copy; the default would be 30, so the copy was really
        // applied after the failure.
        EXPECT_EQ(Remote().adsConfig.after_start, 77);
        EXPECT_EQ(Remote().version, "") << "a device copy does not set the version";
        EXPECT_EQ(Vantorel::appVersion(), "1.4.0");
        EXPECT_EQ(ReadText(DeviceCopy()), cached);
        EXPECT_TRUE(Logged(c.logged)) << (messages.empty() ? "" : messages.back());
        // The kit ends before this round's server goes out of scope.
        EndKit();
    }
}

TEST_F(VantorelRemoteConfigTest, WithoutACopyTheBuiltInDocumentServesAndABrokenCopyIsSkipped) {
    fs::path builtIn = data.path / "built-in.json";
    WriteText(
        builtIn,
        R"({"ad_config":{"after_start":55},"localization":[{"code":"hello","en":"Hi"}],"gdpr":"true"})");
    settings.builtInDocument = builtIn;
    StartKit();
    EXPECT_EQ(Remote().adsConfig.after_start, 55);
    // The document gives gdpr as the text "true", not as a boolean, and it still has to count.
    EXPECT_TRUE(Remote().gdpr);
    EXPECT_EQ(Manager().GetLocalizedText("hello"), "Hi");
    EndKit();

    WriteText(DeviceCopy(), "{\"ad_config\": [");
    StartKit();
    // The built-in document is still set and would give 55. The 30 therefore shows that a copy
    // which is present but unreadable leads to the defaults and not on to the built-in document.
    EXPECT_EQ(Remote().adsConfig.after_start, 30) << "a copy that cannot be read applies nothing";
    EXPECT_TRUE(Logged("LoadLocalGameConfig Resources exception: "));
}

}  // namespace
}  // namespace kit_test

namespace kit_test {
namespace {

TEST(VantorelShippedDocumentsTest, TheBuiltInAndExampleDocumentsReadWithEveryExampleFeatureOn) {
    const fs::path root = LUMIRO_SOURCE_DIR;
    std::string error;
    auto builtIn =
        VantorelSpace::ParseRemoteDocument(ReadText(root / "assets/data/remote_config.json"), &error);
    ASSERT_TRUE(builtIn) << error;
    EXPECT_EQ(builtIn->ads_placements->size(), 6u);

    const fs::path example = root / "examples/config-server";
    // The file lies under the same path that the kit requests, configs/version, then the game id,
    // then the application version. A plain file server started in the example folder can
    // therefore answer the first request.
    auto answer = VantorelSpace::ParseRemoteConfigResponse(
        ReadText(example / "configs/version/01HV6EXAMPLEGAME0000000000/0.1.0"), &error);
    ASSERT_TRUE(answer) << error;
    EXPECT_TRUE(answer->url.starts_with("http://127.0.0.1:8000/")) << answer->url;
    auto d = VantorelSpace::ParseRemoteDocument(ReadText(example / "document.json"), &error);
    ASSERT_TRUE(d) << error;
    const RemoteGameConfig& game = *d->game_config;
    EXPECT_TRUE(game.NotificationEnabled);
    // Goes through pointers so that the optional values are not copied, and asks has_value()
    // before it looks inside, because reading an unset one would be undefined.
    for (const auto* feature :
         {&game.CrossPromoData, &game.CrossPromoAdsData, &game.DiscordData, &game.NotificationData})
        EXPECT_TRUE(feature->has_value() && !(*feature)->empty());
    EXPECT_NE(game.AppOpenAdsData.find("\"enabled\":true"), std::string::npos);
    EXPECT_FALSE(game.OfferwallProgressionData->empty());
    EXPECT_FALSE(d->game_settings->adjust_id.empty());
    EXPECT_TRUE(d->internals->offline_time_enabled && d->internals->gdpr_enabled &&
                d->internals->appharbr_enabled);
    EXPECT_TRUE(d->ad_config->additional_time_settings->countries.has_value());
    EXPECT_TRUE(d->ad_config->additional_time_settings->campaigns.has_value());
    // Compared as exact text, with the space after the colon and the final newline, so merely
    // reformatting the example file fails this check.
    EXPECT_EQ(ReadText(example / "info"), "{\"ts_int\": 1767225600}\n");
}

}  // namespace
}  // namespace kit_test
