/*
 * Checks the cross-promotion ads in two parts. The first calls the helpers directly, with no kit:
 * texts, draws, parsing, file copies and addresses. The second starts the kit through
 * CrossPromoFixture, shows ads through the public calls and then plays the web page's side on the
 * recorded page, which starts, fails or sends messages. The results are read from the reward
 * answer, the sent events, the opened store addresses, the engine's time and sound, and the number
 * of live web views. StartCrossPromo has to come before any show, and a frame has to run before
 * the views are counted.
 */
#include <gtest/gtest.h>

#include "cross_promo_fixture.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "publisher/cross_promo/ads/cross_promo_ads.h"
#include "publisher/cross_promo/ads/cross_promo_ads_banner.h"
#include "publisher/cross_promo/ads/cross_promo_ads_extensions.h"
#include "publisher/cross_promo/ads/cross_promo_ads_fullscreen.h"
#include "publisher/cross_promo/ads/web_view_player.h"

namespace cross_promo_test {
namespace {

namespace cp = Korrin::VantorelExternals::CrossPromoAds;
namespace ext = cp::CrossPromoAdsExtensions;

// --- records, draws and texts ------------------------------------------------------------------------------

TEST(CrossPromoAdsRecords, TextFormsAndClickAddress) {
    // Both forms keep only the part before the colon, trim it and shrink each run of white space
    // to one separator. "  Comet   Courier : Galaxy Run " is cut to "Comet Courier" and then
    // joined as "Comet_Courier"; with nothing before the colon both are empty.
    struct Case {
        const char* in;
        const char* underscore;
        const char* shortTitle;
    } cases[] = {
        {"  Comet   Courier : Galaxy Run ", "Comet_Courier", "Comet Courier"},
        {"Pebble Garden", "Pebble_Garden", "Pebble Garden"},
        {"One\tTwo\nThree", "One_Two_Three", "One Two Three"},
        {":nothing before", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ext::ConvertToUnderscoreFormat(c.in), c.underscore) << c.in;
        EXPECT_EQ(ext::GetShortTitle(c.in), c.shortTitle) << c.in;
    }
    // The address has a query already, so the parameters join with "&". The campaign ends in the
    // title's underscore form, "Lumiro: Cat Run" giving "Lumiro". The creative loses folder and
    // extension before the suffix is added: "dir/pebble_video.mp4" gives
    // "pebble_video_fullscreen".
    EXPECT_EQ(
        ext::ConstructClickUrl("https://example.com/s?a=1", "Lumiro: Cat Run", "dir/pebble_video.mp4",
                               "_fullscreen"),
        "https://example.com/s?a=1&adj_campaign=CrossPromoAds_Lumiro&adj_creative=pebble_video_fullscreen");
}

TEST(CrossPromoAdsRecords, RandomUniqueAlternatesAndEndsWhenAllAreEqual) {
    // A fixed seed makes the draws the same in each run.
    engine::Random random(7);
    std::vector<std::string> two{"a", "b"};
    // Empty means nothing was drawn yet, so the first draw is free. The call itself has to update
    // it: nothing here does, and with two elements each later draw must then be the other one.
    std::optional<std::string> last;
    std::string previous = ext::GetRandomUnique(two, last, random);
    for (int i = 0; i < 20; ++i) {
        std::string next = ext::GetRandomUnique(two, last, random);
        EXPECT_NE(next, previous);
        previous = next;
    }
    // Equal texts, or one element: the draw ends and answers it.
    std::vector<std::string> same{"x", "x", "x"};
    // x already holds the only value in the list, so no draw can differ from it; a loop that
    // simply waited for a different one would hang here.
    std::optional<std::string> x = "x";
    EXPECT_EQ(ext::GetRandomUnique(same, x, random), "x");
    std::vector<std::string> empty;
    // There is no element to answer with, so the call throws.
    EXPECT_THROW(ext::GetRandomUnique(empty, x, random), std::invalid_argument);
    // Records by identity: two equal-looking items still alternate.
    std::vector<cp::CrossPromoAdsItem> items(2);
    // Null stands for no item yet. The draw remembers an address inside the vector, so items must
    // not be resized between the calls.
    const cp::CrossPromoAdsItem* current = nullptr;
    const cp::CrossPromoAdsItem* first = &ext::GetRandomUnique(items, current, random);
    EXPECT_NE(&ext::GetRandomUnique(items, current, random), first);
}

TEST(CrossPromoAdsRecords, RemoteRecordAndShippedContent) {
    std::string error;
    // An empty text is a valid record made of the defaults: each format on, a refresh rate of 30
    // and a playable interval of 3.
    auto all = cp::CrossPromoAdsData::FromJson("", &error);
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->enabled && all->bannerEnabled && all->interstitialEnabled && all->rewardedEnabled &&
                all->playableEnabled);
    EXPECT_EQ(all->bannerRefreshRate, 30);
    EXPECT_EQ(all->playableInterval, 3);
    // A key left out keeps its default, so enabled stays true although only two others are given.
    auto some = cp::CrossPromoAdsData::FromJson(R"({"testMode": true, "playableInterval": 0})", &error);
    ASSERT_TRUE(some);
    EXPECT_TRUE(some->testMode);
    EXPECT_TRUE(some->enabled);
    // A value of the wrong type refuses the whole record, and the error names the key.
    EXPECT_FALSE(cp::CrossPromoAdsData::FromJson(R"({"enabled": "yes"})", &error));
    EXPECT_NE(error.find("enabled"), std::string::npos);
    EXPECT_FALSE(cp::CrossPromoAdsData::FromJson("[1]", &error));

    // Builds content that is complete apart from the video's name, so that name alone decides
    // between the next two results.
    auto item = [](const char* video) {
        return std::string(R"({"items": [{"videos": [")") + video +
               R"("], "banners": ["b.png"], "playables": ["p.html"]}]})";
    };
    EXPECT_NO_THROW(cp::CrossPromoAdsContent::Parse(item("v.mp4"), "ads.json"));
    // A name that climbs out of the folder is refused at parsing, before any file is touched. An
    // empty list and an item without banners and playables are refused below as well.
    EXPECT_THROW(cp::CrossPromoAdsContent::Parse(item("../../secret"), "ads.json"), std::runtime_error);
    EXPECT_THROW(cp::CrossPromoAdsContent::Parse(R"({"items": []})", "ads.json"), std::runtime_error);
    EXPECT_THROW(cp::CrossPromoAdsContent::Parse(R"({"items": [{"videos": ["v.mp4"]}]})", "ads.json"),
                 std::runtime_error);
}

TEST(CrossPromoAdsRecords, ResourceLoaderCopiesOnlyGoodFilesOfItsFolder) {
    TempFolder temp;
    cp::CrossPromoAdsResourceLoader loader(temp.path / "assets", temp.path / "cache");
    WriteText(loader.SourcePath("page.html"), "v1");
    int callbacks = 0;
    // Counts the completion callback, which the last check of this test adds up over the good and
    // the bad calls. The flag before it in each call says whether a copy already in the cache will
    // do.
    auto count = [&] { ++callbacks; };

    EXPECT_TRUE(loader.LoadResource("page.html", false, count));
    WriteText(loader.SourcePath("page.html"), "v2");
    EXPECT_TRUE(loader.LoadResource("page.html", true, count));  // cached: not read again
    EXPECT_EQ(ReadText(loader.DestinationPath("page.html")), "v1");
    EXPECT_TRUE(loader.LoadResource("page.html", false, count));  // pages are copied afresh
    EXPECT_EQ(ReadText(loader.DestinationPath("page.html")), "v2");

    // A source that cannot be read leaves nothing in the cache, so a later call tries again.
    EXPECT_FALSE(loader.LoadResource("missing.mp4", true, count));
    // Were an empty or partial file left behind, the next call with the flag set would take it for
    // a good copy.
    EXPECT_FALSE(fs::exists(loader.DestinationPath("missing.mp4")));
    WriteText(loader.SourcePath("missing.mp4"), "now here");
    EXPECT_TRUE(loader.LoadResource("missing.mp4", true, count));

    // The file really exists, so "../secret.txt" has to be refused for its name and not for want
    // of a source.
    WriteText(temp.path / "assets" / "secret.txt", "keep");
    for (const char* bad : {"../secret.txt", "a/b", "..", ""})
        EXPECT_FALSE(loader.LoadResource(bad, false, count)) << bad;
    EXPECT_FALSE(fs::exists(temp.path / "cache" / "secret.txt"));
    // One callback for each call, whether copied, cached or refused: three for the page, two for
    // missing.mp4 and four for the bad names.
    EXPECT_EQ(callbacks, 9);
}

TEST(CrossPromoAdsRecords, WebViewAddressAndMargin) {
    // Spaces are escaped in the folder, the page and the query alike, while "/", "?" and "=" keep
    // their meaning.
    EXPECT_EQ(cp::WebViewPlayer::FileUrl("/tmp/my cache", "/CrossPromoAds/full screen.html?video=a b.mp4"),
              "file:///tmp/my cache/CrossPromoAds/full%20screen.html?video=a%20b.mp4");
    EXPECT_EQ(cp::WebViewPlayer::TopMargin(1.f, 1080), 0);
    EXPECT_EQ(cp::WebViewPlayer::TopMargin(0.f, 1080), 1080);
    // The margin is what the view's share of the height leaves free: (1 - 0.14) * 1080 = 928.8,
    // cut to 928 and not rounded up.
    EXPECT_EQ(cp::WebViewPlayer::TopMargin(0.14f, 1080), 928);
}

// --- the ads in a running kit
// ---------------------------------------------------------------------------------

class CrossPromoAdsTest : public CrossPromoFixture {
protected:
    /// Shows a rewarded ad through the kit's facade and returns where its answer lands.
    std::shared_ptr<std::optional<bool>> ShowRewarded() {
        // Shared with the callback, which may run long after this helper has returned. The
        // optional stays empty until then, so no answer yet can be told from an answer of false.
        auto answer = std::make_shared<std::optional<bool>>();
        Vantorel::ShowRewarded("rew_level_reward_multiplier", [answer](bool earned) { *answer = earned; });
        Frame();
        return answer;
    }
    [[nodiscard]] cp::CrossPromoAdsFullscreen& Fullscreen() const { return AdsManager().Fullscreen(); }
    [[nodiscard]] int Events(std::string_view name) const { return static_cast<int>(Sent(name).size()); }
};

TEST_F(CrossPromoAdsTest, RewardedAdPausesTimeAndSoundAndPaysOnExit) {
    StartCrossPromo();
    ASSERT_TRUE(AdsManager().Initialized());
    EXPECT_TRUE(fs::exists(data.path / "cache" / "CrossPromoAds" / "fullscreen.html"));
    // Neither value is the usual 1, so the checks after the exit can tell a restored value from
    // one merely reset.
    engine->SetTimeScale(2.f);
    engine->GetAudio().SetListenerVolume(0.6f);

    auto answer = ShowRewarded();
    // Fatal on purpose, since the next line takes the last page.
    ASSERT_EQ(webViews.pages.size(), 1u);
    PageLog& page = webViews.Last();
    ASSERT_EQ(page.loads.size(), 1u);
    EXPECT_NE(page.loads[0].find("/CrossPromoAds/fullscreen.html?video="), std::string::npos);
    EXPECT_NE(page.loads[0].find("&adType=rew"), std::string::npos);
    EXPECT_EQ(page.loads[0].find("&playable="), std::string::npos);  // the first ads carry none
    EXPECT_EQ(page.width, 1280);
    EXPECT_EQ(page.height, 720);

    page.Start();
    EXPECT_EQ(engine->GetTime().timeScale, 0.f);
    EXPECT_EQ(engine->GetAudio().ListenerVolume(), 0.f);
    page.Finish();
    page.Start();  // a second load inside the same ad pauses nothing more
    // The exact list shows that the script ran once, and the start event below is likewise counted
    // once although the page started twice.
    EXPECT_EQ(page.scripts, (std::vector<std::string>{"toggleSoundButton.click()"}));
    EXPECT_EQ(Events("crosspromo_ad_rew_start"), 1);
    EXPECT_FALSE(Vantorel::RewardedAvailable("rew_level_reward_multiplier"));

    // Going to the store does not end the ad: the reward is still open until the exit message.
    page.Send("form?msg=open_store_fullscreen");
    ASSERT_EQ(device.opened.size(), 1u);
    EXPECT_NE(device.opened[0].find("&adj_campaign=CrossPromoAds_Lumiro&adj_creative="), std::string::npos);
    EXPECT_NE(device.opened[0].find("_fullscreen"), std::string::npos);

    page.Send("form?msg=exit");
    // Checked before the next frame, so the answer, the time scale and the volume have to be back
    // by the time the message returns. The web view is only expected to be gone after a frame.
    EXPECT_EQ(*answer, std::optional<bool>(true));
    EXPECT_EQ(engine->GetTime().timeScale, 2.f);
    EXPECT_FLOAT_EQ(engine->GetAudio().ListenerVolume(), 0.6f);
    EXPECT_EQ(Events("crosspromo_ad_rew_shown"), 1);
    Frame();
    EXPECT_EQ(webViews.Live(), 0);
    EXPECT_TRUE(Vantorel::RewardedAvailable("rew_level_reward_multiplier"));
}

TEST_F(CrossPromoAdsTest, AnAdThatCannotGoOnEndsWithoutRewardAndRestoresTime) {
    StartCrossPromo();
    struct Case {
        const char* name;
        std::function<void(PageLog&)> fault;  ///< null: no web view at all
    } cases[] = {
        {"load fails", [](PageLog& p) { p.FailLoad(); }},
        {"page dies", [](PageLog& p) { p.Die(); }},
        {"no web view", nullptr},
    };
    // The cases share one running kit. The one without a web view has to stay last, because after
    // it no more ads are offered.
    for (const auto& c : cases) {
        engine->SetTimeScale(0.f);  // a paused game comes back running
        webViews.available = c.fault != nullptr;
        auto answer = ShowRewarded();
        if (c.fault) {
            // The page starts before the fault, so each fault has to undo a pause already in
            // force.
            webViews.Last().Start();
            c.fault(webViews.Last());
        }
        Frame();
        EXPECT_EQ(*answer, std::optional<bool>(false)) << c.name;
        EXPECT_FALSE(Fullscreen()._isShowing) << c.name;
        // Checked only where a page had started; without one there was no pause to undo.
        if (c.fault) {
            EXPECT_EQ(engine->GetTime().timeScale, 1.f) << c.name;
        }
        EXPECT_EQ(webViews.Live(), 0) << c.name;
    }
    // Without a web view, no more ads are offered.
    EXPECT_FALSE(AdsManager().IsRewardedAdAvailable("any"));
}

TEST_F(CrossPromoAdsTest, PageThatNeverExitsGetsTheGamesCloseAfterAMinute) {
    StartCrossPromo();
    auto answer = ShowRewarded();
    webViews.Last().Start();
    auto* view = AdsManager().GetObject().Find("Fullscreen/WebView");
    ASSERT_NE(view, nullptr);
    // The page's start has set the time scale to 0, so the minute has to be counted on a clock
    // that goes on during the pause. At 59 there is no button yet; 2 more make 61 and it has to be
    // there.
    RunFor(59.0, 0.25);
    EXPECT_EQ(view->Find("WebViewClose"), nullptr);
    RunFor(2.0, 0.25);
    engine::Object* close = view->Find("WebViewClose");
    ASSERT_NE(close, nullptr);
    // The button's appearance answers nothing. Pressing it counts as a normal exit, with the
    // reward paid and time running again.
    EXPECT_FALSE(answer->has_value());
    close->Get<engine::Button>()->Press();
    EXPECT_EQ(*answer, std::optional<bool>(true));
    EXPECT_EQ(engine->GetTime().timeScale, 1.f);
}

TEST_F(CrossPromoAdsTest, PlayableEveryFourthAdAndDifferentItems) {
    StartCrossPromo();
    std::vector<std::string> loads;
    // Even turns show a rewarded ad and odd ones an interstitial, so the count towards a playable
    // has to run across both formats.
    for (int i = 0; i < 8; ++i) {
        if (i % 2)
            EXPECT_TRUE(cp::CrossPromoAds::ShowInterstitialAd("int_finish_level", [] {}));
        else
            ShowRewarded();
        Frame();
        PageLog& page = webViews.Last();
        ASSERT_FALSE(page.loads.empty()) << i;
        loads.push_back(page.loads.back());
        page.Start();
        page.Send("form?msg=exit");
        Frame();
    }
    for (int i = 0; i < 8; ++i) {
        bool playable = loads[i].find("&playable=") != std::string::npos;
        // Three plain ads come before each playable one: 0, 1 and 2 are plain and 3 is playable,
        // then 4, 5 and 6 are plain and 7 is playable.
        EXPECT_EQ(playable, i == 3 || i == 7) << loads[i];
        // Cut before the ad type, which changes on every turn here and would make neighbours
        // differ even with the same video.
        auto item = [&](int k) { return loads[k].substr(0, loads[k].find("&adType")); };
        if (i > 0) {
            EXPECT_NE(item(i), item(i - 1));
        }
    }
}

TEST_F(CrossPromoAdsTest, EmptyRecordTurnsEveryFormatOnAndSwitchesHold) {
    StartCrossPromo(std::string(""));
    EXPECT_TRUE(cp::CrossPromoAds::Initialized());
    EXPECT_TRUE(cp::CrossPromoAds::IsInterstitialAdAvailable("x"));
    // Being offline takes away the rewarded ads only; the interstitials stay on offer.
    device.online = false;
    EXPECT_FALSE(cp::CrossPromoAds::IsRewardedAdAvailable("x"));
    EXPECT_TRUE(cp::CrossPromoAds::IsInterstitialAdAvailable("x"));

    // The features were built on the kit and the wrapper, so they have to go before Restart ends
    // those two.
    features.reset();
    Restart();
    StartCrossPromo(std::string(R"({"enabled": false, "testMode": true})"));
    // The condition is never true, so this runs its full 0.1 and gives a start-up that should not
    // happen the chance to show itself.
    RunRealtimeUntil([] { return false; }, 0.1);
    EXPECT_FALSE(cp::CrossPromoAds::Initialized());
    EXPECT_FALSE(cp::CrossPromoAds::remoteData().testMode);  // the build's own record stays in force
    EXPECT_FALSE(cp::CrossPromoAds::ShowInterstitialAd("x"));
    // The wrapper still gets exactly one answer.
    auto answer = ShowRewarded();
    EXPECT_EQ(*answer, std::optional<bool>(false));
    EXPECT_TRUE(webViews.pages.empty());
}

TEST_F(CrossPromoAdsTest, BannerRefreshesAlternatesAndReportsOnlyFullPeriods) {
    // A period of 5 keeps the run short; the times below are chosen around it.
    StartCrossPromo(std::string(R"({"bannerRefreshRate": 5})"));
    cp::CrossPromoAdsBanner& banner = AdsManager().Banner();
    banner.HideBannerAd();  // while hidden: no close event
    EXPECT_EQ(Events("crosspromo_ad_banner_close"), 0);
    cp::CrossPromoAds::ShowBanner();
    cp::CrossPromoAds::ShowBanner();  // no second loop
    Frame();
    ASSERT_EQ(webViews.pages.size(), 1u);
    PageLog& page = webViews.Last();
    EXPECT_NE(page.loads[0].find("/CrossPromoAds/banner.html?banner="), std::string::npos);
    // The banner takes less than a fifth of the window's height, 144 of 720.
    EXPECT_LT(page.height, 720 / 5);
    page.Start();
    EXPECT_EQ(Events("crosspromo_ad_banner_start"), 1);

    // Just past one period of 5, so exactly one refresh is due, and the shown event belongs to the
    // first creative, which had its full time.
    RunFor(5.5, 0.25);
    ASSERT_EQ(page.loads.size(), 2u);  // refreshed in the same view
    EXPECT_NE(page.loads[0], page.loads[1]);
    EXPECT_EQ(Events("crosspromo_ad_banner_shown"), 1);
    page.Send("form?msg=open_store_banner");
    ASSERT_EQ(device.opened.size(), 1u);
    EXPECT_NE(device.opened[0].find("_banner"), std::string::npos);

    RunFor(2.0, 0.25);
    cp::CrossPromoAds::HideBanner();  // hidden early: no shown event for this creative
    // The second creative was hidden about 2.5 into its period. Six more would carry a loop still
    // running past the next refresh, so the count staying at 1 shows that it ended.
    RunFor(6.0, 0.25);
    EXPECT_EQ(Events("crosspromo_ad_banner_shown"), 1);
    EXPECT_EQ(Events("crosspromo_ad_banner_close"), 1);
    EXPECT_EQ(webViews.Live(), 0);
}

TEST_F(CrossPromoAdsTest, BannerRequestedBeforeStartUpIsNotRemembered) {
    StartAds();
    // The features are put together by hand here and not by StartCrossPromo, because the test
    // needs the moment between the first scene and the end of the start-up.
    Manager().remoteConfig.CrossPromoAdsData = std::nullopt;
    VantorelSpace::CrossPromoSettings s;
    s.adsContent = engine->GetFolders().Assets() / "data" / "cross_promo_ads.json";
    s.assetFolder = engine->GetFolders().Assets() / "web";
    s.cacheFolder = data.path / "cache";
    features = std::make_unique<VantorelSpace::CrossPromoFeatures>(
        *kit, *ads, VantorelSpace::CrossPromoDevices{webViews, videos, packages, device}, s);
    features->OnFirstSceneLoaded();
    cp::CrossPromoAds::ShowBanner();  // before the start-up has run
    RunFor(1.0);
    ASSERT_TRUE(cp::CrossPromoAds::Initialized());
    // The system is ready by now and still no page is open, so the early request was dropped and
    // not queued. The same call made again opens one.
    EXPECT_TRUE(webViews.pages.empty());
    cp::CrossPromoAds::ShowBanner();
    Frame();
    EXPECT_EQ(webViews.pages.size(), 1u);
}

}  // namespace
}  // namespace cross_promo_test
