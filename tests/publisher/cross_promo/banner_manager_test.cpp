#include <gtest/gtest.h>

#include "cross_promo_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "publisher/cross_promo/ads/cross_promo_ads_banner.h"
#include "publisher/cross_promo/banner/banner_manager.h"

namespace cross_promo_test {
namespace {

class BannerManagerTest : public CrossPromoFixture {
protected:
    void StartMenu() {
        StartCrossPromo();
        engine::World& world = engine->GetWorld();
        world.RegisterScene("MainMenu", [](engine::Scene& scene) {
            // As a menu adds it: with the running kit's devices.
            EXPECT_NE(Lumiro::BannerManager::AddTo(scene.CreateObject("BannerManager")), nullptr);
        });
        world.RegisterScene("Level", [](engine::Scene& scene) { scene.CreateObject("Race"); });
        world.LoadScene("MainMenu");
        Frame();
        Frame();
    }
    [[nodiscard]] bool CrossPromoBannerOpen() const {
        return webViews.Live() > 0 && AdsManager().Banner()._isShowing;
    }
    [[nodiscard]] bool LastMediationCall(const std::string& call) const {
        return !mediation.bannerCalls.empty() && mediation.bannerCalls.back() == call;
    }
};

// The menu adds the manager beside its own controllers; the run keeps the first manager, and the copy
// of every later menu destroys the object it is on, which must not be the menu's.
TEST_F(BannerManagerTest, AMenuVisitedAgainKeepsTheObjectItAddedTheManagerThrough) {
    StartCrossPromo();
    engine::World& world = engine->GetWorld();
    world.RegisterScene("Menu", [](engine::Scene& scene) {
        EXPECT_NE(Lumiro::BannerManager::AddTo(scene.CreateObject("MenuContext")), nullptr);
    });
    world.RegisterScene("Level", [](engine::Scene& scene) { scene.CreateObject("Race"); });
    for (const char* name : {"Menu", "Level", "Menu"}) {
        world.LoadScene(name);
        Frame();
        Frame();
    }
    engine::Object* context =
        world.ActiveScene().Name() == "Menu" ? world.FindObject("MenuContext") : nullptr;
    ASSERT_NE(context, nullptr) << "the second menu's object was destroyed with the duplicate manager";
    EXPECT_FALSE(context->IsDestroyed());
    int managers = 0;
    for (engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (size_t i = 0; i < scene->RootCount(); ++i)
            scene->Root(i).ForEachInTree([&](engine::Object& o) {
                if (o.Get<Lumiro::BannerManager>() && !o.IsDestroyed()) ++managers;
            });
    EXPECT_EQ(managers, 1);
}

TEST_F(BannerManagerTest, FillsTheSlotOnlyInTheMenuAndFollowsTheNetwork) {
    StartMenu();
    RunFor(1.0);
    EXPECT_TRUE(CrossPromoBannerOpen());  // online, no mediation banner: every poll shows ours
    // A mediation banner loads: it takes the slot.
    mediation.Events(device::AdFormat::Banner).Loaded.Raise("unit", device::AdInfo{});
    EXPECT_FALSE(AdsManager().Banner()._isShowing);
    EXPECT_TRUE(LastMediationCall("show your_banner_ad_unit_id"));
    // Offline: ours again at the next poll.
    device.online = false;
    RunFor(2.2);
    EXPECT_TRUE(AdsManager().Banner()._isShowing);
    EXPECT_TRUE(LastMediationCall("hide your_banner_ad_unit_id"));

    // A race shows no banner.
    engine->GetWorld().LoadScene("Level");
    RunFor(0.5);
    EXPECT_FALSE(AdsManager().Banner()._isShowing);
    RunFor(3.0);
    EXPECT_FALSE(AdsManager().Banner()._isShowing);
    // Not even when the ads wrapper falls back to it there.
    Vantorel::ShowBanner();
    RunFor(0.5);
    EXPECT_FALSE(AdsManager().Banner()._isShowing);

    // Nor does the menu after no-ads.
    engine->GetWorld().LoadScene("MainMenu");
    RunFor(0.5);
    EXPECT_TRUE(AdsManager().Banner()._isShowing);
    Vantorel::NoAds();
    RunFor(2.5);
    EXPECT_FALSE(AdsManager().Banner()._isShowing);
}

}  // namespace
}  // namespace cross_promo_test
