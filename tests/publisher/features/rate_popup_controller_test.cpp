// The rating prompt: once per installation, the flag written after the provider's call, the providers.

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "features_fixture.h"
#include "publisher/features/rating/android_rate_popup_providers.h"
#include "publisher/features/rating/rate_popup_controller.h"

namespace features_test {
namespace {

using Korrin::Features::RatePopup::IRatePopupProvider;
using Korrin::Features::RatePopup::IRateUsPopup;
using Korrin::Features::RatePopup::RatePopupController;

// Counts a call before it may throw, so a test can tell a provider that failed from one that was
// never asked.
class CountingProvider final : public IRatePopupProvider {
public:
    int shown = 0;
    bool fails = false;
    void ShowRatePopup() override {
        ++shown;
        if (fails) throw std::runtime_error("no popup template");
    }
};

/// Stands in for the menus' popup on the stored template.
class PopupStandIn final : public engine::Component, public IRateUsPopup {
public:
    // Keeps the provider it is handed, so the test can play the part of a player who picks a
    // rating.
    std::shared_ptr<IRatePopupProvider> provider;
    void Initialize(std::shared_ptr<IRatePopupProvider> p) override { provider = std::move(p); }
};

class RatePopupControllerTest : public FeaturesFixture {};

// The second ShowRatePopup finds the flag set and does nothing, so both the provider and the event
// are expected once.
TEST_F(RatePopupControllerTest, ShowsOncePerInstallationAndRaisesTheEventAfterTheFlagIsSaved) {
    StartFeatures();
    auto provider = std::make_shared<CountingProvider>();
    RatePopupController::SetProvider(provider);
    int raised = 0;
    bool savedWhenRaised = false;
    auto listening = RatePopupController::OnRatePopupShown([&] {
        ++raised;
        // Checked inside the handler because the order matters: by the time the event is raised,
        // the flag has to be set and the preferences written, with no unsaved change left.
        savedWhenRaised = RatePopupController::IsRatePopupShown() && !Prefs().Unsaved();
    });
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());
    RatePopupController::ShowRatePopup();
    RatePopupController::ShowRatePopup();
    EXPECT_EQ(provider->shown, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(savedWhenRaised);
    EXPECT_TRUE(Logged("RatePopup: Showing Rate Popup window..."));

    // Another stored value counts as not shown.
    Prefs().SetInt("RatePopupShown", 2);
    // Only the stored value 1 means shown. With 2 the prompt appears again, and the value is then
    // overwritten with 1.
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());
    RatePopupController::ShowRatePopup();
    EXPECT_EQ(provider->shown, 2);
    EXPECT_EQ(Prefs().GetInt("RatePopupShown"), 1);
}

// Without a provider the key isn't even created. With a throwing provider the exception ends in
// the log instead of reaching the caller, the flag stays off and no event is raised, so a later
// attempt is still possible.
TEST_F(RatePopupControllerTest, AFailingOrMissingProviderLeavesThePromptNotShown) {
    StartFeatures();
    RatePopupController::SetProvider(nullptr);
    RatePopupController::ShowRatePopup();
    EXPECT_FALSE(Prefs().HasKey("RatePopupShown"));

    auto provider = std::make_shared<CountingProvider>();
    provider->fails = true;
    RatePopupController::SetProvider(provider);
    int raised = 0;
    auto listening = RatePopupController::OnRatePopupShown([&] { ++raised; });
    RatePopupController::ShowRatePopup();
    EXPECT_EQ(provider->shown, 1);
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Logged("no popup template"));
}

// Two providers are chained here: the installed one creates the game's popup from its template,
// and the popup receives a second one that leads to the native rating call.
TEST_F(RatePopupControllerTest, TheInstalledProviderOpensTheGamesPopupWhichOpensTheStoreFlow) {
    StartFeatures();
    // The run-on-load hook installed the game's popup; without its template nothing counts as shown.
    RatePopupController::ShowRatePopup();
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());

    // Set by the template's builder when the popup is created, so it stays null until then. The
    // object in the scene owns the component; this is only a view of it.
    PopupStandIn* standIn = nullptr;
    engine->GetWorld().RegisterTemplate("RateUsPopup",
                                        [&](engine::Object& root) { standIn = &root.Add<PopupStandIn>(); });
    RatePopupController::ShowRatePopup();
    EXPECT_TRUE(RatePopupController::IsRatePopupShown());
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->GetObject().Name(), "RateUsPopup");
    // The popup has to be placed in the persistent scene, not in the scene that happens to be
    // loaded.
    EXPECT_EQ(&standIn->GetObject().GetScene(), &engine->GetWorld().PersistentScene());
    ASSERT_TRUE(standIn->provider);
    standIn->provider->ShowRatePopup();  // the player gave the top rating
    EXPECT_TRUE(native.Called("showRatePopup"));
}

// A plain test without the fixture, so no features have been started. The static functions must
// cope with that: no exception, a flag that reads as not shown, and a connection that isn't
// connected.
TEST(RatePopupControllerWithoutFeaturesTest, DoesNothing) {
    RatePopupController::ShowRatePopup();
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());
    EXPECT_FALSE(RatePopupController::OnRatePopupShown([] {}).Connected());
}

}  // namespace
}  // namespace features_test
