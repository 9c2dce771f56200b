/*
 * Plays the cross-promotion window and the community offer from remote record to paid reward.
 * Start puts the level and the records in place and brings the features up; the tests then raise
 * button events, pause and resume the engine, and compare the credited gems with the JSON save
 * files. Those files carry the state from one run to the next, so a later run is played by
 * resetting the features and calling StartCrossPromo again on the same data folder.
 */
#include <gtest/gtest.h>

#include "cross_promo_fixture.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "publisher/cross_promo/offer_window/offer_window.h"
#include "publisher/cross_promo/offer_window/offer_window_animation.h"
#include "publisher/cross_promo/window/cross_promo_events.h"
#include "publisher/cross_promo/window/cross_promo_manager.h"
#include "publisher/discord/discord_manager.h"

namespace cross_promo_test {
namespace {

namespace cp = Korrin::VantorelExternals::CrossPromo;
namespace dc = Korrin::VantorelExternals::Discord;

class CrossPromoWindowTest : public CrossPromoFixture {
protected:
    // Set in the constructor because StartCrossPromo copies the path into the settings; a later
    // change would not reach features that already exist.
    CrossPromoWindowTest() {
        windowContent = fs::path(LUMIRO_SOURCE_DIR) / "assets/data/cross_promo_window.json";
    }

    // The level and both records are written before StartCrossPromo, so the features find them
    // when they start. The half second afterwards lets the start-up finish before a test looks at
    // it. An empty record leaves its offer off, which is how a test picks one of the two.
    void Start(const std::string& windowRecord, const std::string& discordRecord = "") {
        StartAds();
        Prefs().SetInt("vantorel_level", level);
        Manager().remoteConfig.CrossPromoData = windowRecord;
        Manager().remoteConfig.DiscordData = discordRecord;
        StartCrossPromo();
        RunFor(0.5);
    }
    [[nodiscard]] cp::CrossPromoManager& Window() const {
        auto* m = features->WindowManager();
        if (!m) throw std::runtime_error("no cross-promotion window");
        return *m;
    }
    // The current item is static state of the manager, so no window object is needed to read it.
    [[nodiscard]] static const cp::CrossPromoItem& Item() {
        const cp::CrossPromoItem* item = cp::CrossPromoManager::CurrentCrossPromoItem();
        if (!item) throw std::runtime_error("no current app");
        return *item;
    }
    [[nodiscard]] cp::OfferWindow& View(const char* name) const {
        engine::Object* o = Find(name);
        cp::OfferWindow* w = o ? o->Get<cp::OfferWindow>() : nullptr;
        if (!w) throw std::runtime_error(std::string("no window ") + name);
        return *w;
    }
    [[nodiscard]] dc::DiscordManager& Offer() const {
        auto* m = features->CommunityOffer();
        if (!m) throw std::runtime_error("no community offer");
        return *m;
    }
    // A handle whose object is gone counts as inactive, so a false result alone does not prove
    // that the object exists.
    static bool Active(const engine::Handle<engine::Object>& h) {
        engine::Object* o = h.Get();
        return o && o->ActiveSelf();
    }
    [[nodiscard]] engine::Object* Find(const char* name) const {
        // Names are relative to either manager's root, and the first match wins: "DiscordWindow"
        // is tried as "[CrossPromoManager]/DiscordWindow", then found as
        // "[DiscordManager]/DiscordWindow".
        for (const char* root : {"[CrossPromoManager]/", "[DiscordManager]/"})
            if (auto* o = engine->GetWorld().PersistentScene().Find(std::string(root) + name)) return o;
        return nullptr;
    }
    void SetLevel(int value) { Prefs().SetInt("vantorel_level", value); }
    // Read by Start alone; once the features run, use SetLevel to change the stored level.
    int level = 0;
};

TEST_F(CrossPromoWindowTest, WindowShowsPausesAndPaysOnReturnAfterInstall) {
    level = 2;
    // Level 2 just meets showAfterLevel 2, so the limit is inclusive.
    Start(R"({"enabled": true, "showAfterLevel": 2, "reward": 50, "showCloseButtonAfterTime": 5})");
    ASSERT_TRUE(cp::CrossPromoManager::Initialized());
    EXPECT_EQ(Item().packageName, "com.example.pebblegarden");
    EXPECT_NE(Item().PromotedUrl.find("&adj_campaign=CrossPromo_Lumiro&adj_creative=pebble_garden"),
              std::string::npos);
    ASSERT_TRUE(Window().isReadyToShow);

    // The window's own art is read when it first opens, and the burst, used twice, once.
    auto picture = [this](const char* path) {
        // Null can mean a missing object, a missing image or a texture not yet read. The check
        // after opening uses the same path and expects a texture, which rules out a mistyped path
        // for the burst.
        engine::Object* o = Find(path);
        auto* image = o ? o->Get<engine::RawImage>() : nullptr;
        return image ? image->GetTexture().get() : nullptr;
    };
    constexpr const char* Burst = "CrossPromoWindow/Content/Panel/Header/Burst";
    constexpr const char* Effect = "CrossPromoWindow/Content/Panel/Side/Reward/RewardEffect";
    EXPECT_EQ(picture(Burst), nullptr);
    Window().TryShowCrossPromo(true);
    RunFor(1.0);
    cp::OfferWindow& view = View("CrossPromoWindow");
    EXPECT_TRUE(view.IsOpen());
    ASSERT_NE(picture(Burst), nullptr);
    // Compares texture pointers, so two separate loads of the same art would fail here.
    EXPECT_EQ(picture(Burst), picture(Effect));
    // The game stands still while the window is open. The waits below still have an effect, so the
    // window's timers cannot depend on scaled time.
    EXPECT_EQ(engine->GetTime().timeScale, 0.f);
    EXPECT_NEAR(view.content->Alpha(), 1.f, 1e-3);
    EXPECT_EQ(view.rewardText->Text(), "+50");
    EXPECT_EQ(view.titleText->Text(), "Pebble Garden: Calm Puzzles");
    EXPECT_FALSE(Active(view.closeButton));  // comes back after 5 real seconds
    // One second has passed since the show, so this brings the total to 6, beyond the 5 of the
    // record.
    RunFor(5.0);
    EXPECT_TRUE(Active(view.closeButton));

    cp::CrossPromoEvents::DownloadButtonClicked();
    ASSERT_EQ(device.opened.size(), 1u);
    // The click is saved at once, before the player returns. Clicked but not rewarded is the
    // pending state that a later return or start can pay out.
    EXPECT_NE(
        ReadText(data.path / "CrossPromoSaveData.json")
            .find(
                R"({"attributions":[{"packageName":"com.example.pebblegarden","clicked":true,"rewardReceived":false}]})"),
        std::string::npos);
    // The install has to be in place before the resume, since the resume is when the reward is
    // decided. The credit is expected straight away, with no frame in between.
    packages.installed.push_back("com.example.pebblegarden");
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(credited, 50);
    // The window closes itself after paying, and the time scale must go back to 1 with it.
    RunFor(2.2);
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(engine->GetTime().timeScale, 1.f);
    RunFor(1.0);
    // The rewarded app is no longer on offer, so the next one has become current.
    EXPECT_EQ(Item().packageName, "com.example.cometcourier");
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(credited, 50);  // once
}

TEST_F(CrossPromoWindowTest, PendingRewardIsCreditedOnceAfterThePlayersDataHasLoaded) {
    // Written before Start so that the features find a click left over from an earlier run.
    WriteText(
        data.path / "CrossPromoSaveData.json",
        R"({"attributions":[{"packageName":"com.example.cometcourier","clicked":true,"rewardReceived":false}]})");
    // One app has a pending click and the other has no entry at all; both are installed, but only
    // the first may pay.
    packages.installed = {"com.example.cometcourier", "com.example.pebblegarden"};
    playerDataReady = false;
    Start(R"({"enabled": true, "showAfterLevel": 5, "reward": 40})");
    EXPECT_EQ(credited, 0);
    EXPECT_FALSE(cp::CrossPromoManager::Initialized());
    playerDataReady = true;
    RunFor(0.5);
    EXPECT_EQ(credited, 40);
    // Installed before it was ever offered: taken, never rewarded.
    EXPECT_NE(ReadText(data.path / "CrossPromoSaveData.json")
                  .find(R"("packageName":"com.example.pebblegarden","clicked":true,"rewardReceived":true)"),
              std::string::npos);
    // Acts as a second run: the save file and credited survive the reset, so a repeated payment
    // would raise the total to 80.
    features.reset();
    StartCrossPromo();
    RunFor(0.5);
    EXPECT_EQ(credited, 40);
}

TEST_F(CrossPromoWindowTest, PacingByLevelStepAndTime) {
    // Here shows[i] is the result expected at levels[i], so both lists need the same length. In
    // the first row, start 3 and step 2 give levels 3, 5 and 7. In the last row the second level
    // comes about 2 seconds after the first show, well inside the delay of 100.
    struct Case {
        const char* record;
        std::vector<int> levels;
        std::vector<bool> shows;
    } cases[] = {
        {R"({"enabled": true, "controlByLevel": true, "showAfterLevel": 3, "showLevelStep": 2})",
         {3, 4, 5, 6, 7},
         {1, 0, 1, 0, 1}},
        // A step of 0 counts as 1.
        {R"({"enabled": true, "controlByLevel": true, "showAfterLevel": 1, "showLevelStep": 0})",
         {1, 2, 3},
         {1, 1, 1}},
        {R"({"enabled": true, "showAfterLevel": 1, "delayBetweenShows": 100})", {1, 2}, {1, 0}},
    };
    for (const auto& c : cases) {
        // Level 0 lies below each showAfterLevel in the table, so nothing is due before the loop
        // sets a level.
        level = 0;
        Start(c.record);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            // Counted anew for each level, so earlier shows do not hide a missing one. The test
            // opens nothing itself: the level change has to bring the window up.
            const size_t before = Sent("crosspromo_shown").size();
            SetLevel(c.levels[i]);
            RunFor(1.5);
            EXPECT_EQ(Sent("crosspromo_shown").size() > before, c.shows[i])
                << c.record << " level " << c.levels[i];
            // Also runs when nothing was shown; the window object exists either way, or View would
            // throw.
            View("CrossPromoWindow").Hide();
            RunFor(0.3);
        }
        features.reset();
        Restart();
    }
}

TEST_F(CrossPromoWindowTest, CommunityOfferJoinsPaysOnceAndStaysSilentAfter) {
    level = 3;
    Start(
        "",
        R"({"enabled": true, "showAfterLevel": 3, "discordUrl": "https://example.com/invite", "reward": 25})");
    EXPECT_FALSE(cp::CrossPromoManager::Initialized());  // no record: the cross-promotion window stays off
    dc::DiscordManager& offer = Offer();
    ASSERT_TRUE(offer.Initialized);
    offer.Show(false);
    RunFor(0.5);
    cp::OfferWindow& view = View("DiscordWindow");
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.rewardText->Text(), "+25");
    dc::DiscordEvents::JoinButtonClicked();
    ASSERT_EQ(device.opened.back(), "https://example.com/invite");
    EXPECT_EQ(ReadText(data.path / "DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":false})");
    // Unlike the app offer, coming back is enough here: no installed package is needed for the
    // reward.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(credited, 25);
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(credited, 25);
    RunFor(2.5);
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(engine->GetTime().timeScale, 1.f);
    EXPECT_EQ(ReadText(data.path / "DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":true})");

    // Later runs: silent for good.
    features.reset();
    StartCrossPromo();
    RunFor(0.5);
    // The manager is still made, or Offer() would throw; the saved reward is what keeps it from
    // initializing, though the remote record is still enabled.
    EXPECT_FALSE(Offer().Initialized);
    EXPECT_EQ(credited, 25);
}

TEST_F(CrossPromoWindowTest, CommunityRewardLeftPendingIsPaidAtTheNextStart) {
    WriteText(data.path / "DiscordSaveData.json", R"({"clicked":true,"rewardReceived":false})");
    playerDataReady = false;
    // The record has neither an address nor a level, yet the debt from the saved click is paid,
    // and without opening the window.
    Start("", R"({"enabled": true, "reward": 25})");
    EXPECT_EQ(credited, 0);
    playerDataReady = true;
    RunFor(0.3);
    EXPECT_EQ(credited, 25);
    EXPECT_FALSE(View("DiscordWindow").IsOpen());
}

}  // namespace
}  // namespace cross_promo_test
