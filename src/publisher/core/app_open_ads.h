#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace device {
class AdMediationSdk;
}

namespace VantorelSpace {

class VantorelAds;

/// The app-open ads' remote record (the JSON text RemoteGameConfig::AppOpenAdsData): keys are the
/// field names, absent keys keep the defaults, unknown keys are ignored.
struct AppOpenAdsData {
    bool enabled = false;
    std::string adUnitId;            ///< The mediation SDK's app-open ad unit.
    bool onPauseEnabled = false;     ///< Show on return to the foreground.
    int onPauseDelay = 0;            ///< Seconds of game clock from one foreground attempt to the next.
    bool afterInterstitial = false;  ///< Show after every interstitial closes.

    /// Nothing, with the reason in `error`, when the text is not a JSON object or a value has the
    /// wrong type.
    [[nodiscard]] static std::optional<AppOpenAdsData> FromJson(std::string_view text, std::string* error);
};

/// App-open ads: a full-screen ad of the mediation SDK's app-open format, shown once at the start of a
/// run as soon as the first ad has loaded ("app_start"), when the app comes back to the foreground
/// ("app_pause", at most once per onPauseDelay) and after each interstitial ("after_interstitial").
/// It starts nothing in the SDK (the ads wrapper does) and keeps its ad off the screen while an
/// interstitial or rewarded ad is on. The no-ads state suppresses it.
///
/// A component on "[AppOpenAds]" (kept across scene changes), made by Initialize after the first scene
/// has loaded. It must end before the ads wrapper; should the wrapper end first, it goes quiet. Times:
/// the game clock (scaled seconds) for the foreground delay; real seconds for retries and the watchdog.
class AppOpenAds final : public engine::Component {
public:
    static constexpr const char* ObjectName = "[AppOpenAds]";
    static constexpr int WatchdogAttempts = 3;

    explicit AppOpenAds(VantorelAds& ads);

    /// The run-on-load hook: creates "[AppOpenAds]" with the component.
    static AppOpenAds& Initialize(VantorelAds& ads);

    // --- state --------------------------------------------------------------------------------------
    bool adsSdkInitialized = false;
    std::string appOpenAdUnits;
    bool appOpenAdsEnabled = false, appOpenAdsOnPauseEnabled = false, appOpenAdsAfterInterstitial = false;
    int appOpenAdsOnPauseDelay = 0;
    float appOpenAdsOnPauseNextTime = 0.f;  ///< Game clock before which a return shows nothing.
    bool appOpenAdsCanShow = true;          ///< False while an interstitial or rewarded ad is on screen.
    bool appOpenAdLoaded = false;
    int appOpenRetryAttempt = 0;
    std::string appopen_placement;
    engine::RoutineHandle initRoutine, waitAndShowAppOpenAd;
    /// True once the start-up ad has been shown or given up (nothing waits on it).
    bool AppOpenAdShownOrSkipped = false;

    /// Shows the loaded ad for `placement`; false when none is ready or no-ads is on.
    bool TryShowAppOpenAd(const std::string& placement);
    void FetchAppOpenAd();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Task<> InitRoutine();
    engine::Task<> WaitAndShowAppOpenAd();
    /// Checks `predicate` at once and after each of `attempts` - 1 one-second waits; when it never held,
    /// marks the start-up ad as skipped after the last wait. It stops nothing: the routine waiting for
    /// the same condition goes on and shows its ad late.
    engine::Task<> WaitForConditionOrStopRoutine(std::function<bool()> predicate, int attempts);
    engine::Task<> FetchAppOpenAdRoutine(float delay);
    void InitAppOpen();
    void OnMediationSdkInitialized();
    void OnApplicationResumed();
    [[nodiscard]] VantorelAds* Ads() const { return adsAlive.Alive() ? ads : nullptr; }
    [[nodiscard]] bool KitReady() const;
    [[nodiscard]] bool NoAds() const;

    VantorelAds* ads;
    engine::LifeWatch adsAlive;
    bool appOpenInit = false;
};

}  // namespace VantorelSpace
