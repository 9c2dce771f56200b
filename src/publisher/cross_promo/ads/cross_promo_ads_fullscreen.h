#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace device {
class Platform;
}

namespace Korrin::VantorelExternals::CrossPromoAds {

struct CrossPromoAdsConfig;
struct CrossPromoAdsItem;
struct CrossPromoAdsItemsDatabase;
class CrossPromoAdsResourceLoader;
class WebViewPlayer;

/// Interstitial and rewarded cross-promotion ads: a full-screen page that plays a video creative of a
/// promoted app and, every few ads, offers a playable one. While the ad is on, the game's time and
/// sound stand still. The page's exit ends the ad: the interstitial's callback runs, a rewarded ad
/// counts as earned, and time and volume come back.
///
/// An ad that cannot go on (no web view, a draw from an empty list, a page that fails to load or whose
/// process dies) ends at once the same way, except that a rewarded ad then reports no reward; without a
/// web view at all, no more ads are offered. A page
/// that never sends its exit gets a close button of the game's own after `hostCloseAfter` real seconds.
/// A component of the ads' manager; `player`, `loader` and `platform` must outlive it.
class CrossPromoAdsFullscreen final : public engine::Component {
public:
    struct Settings {
        float hostCloseAfter = 60.f;  ///< Real seconds from the ad's start to the game's close button.
    };

    CrossPromoAdsFullscreen(WebViewPlayer& player, CrossPromoAdsResourceLoader& loader,
                            device::Platform& platform, std::string productName, Settings settings);

    void Initialize(const CrossPromoAdsItemsDatabase& itemsDatabase, const CrossPromoAdsConfig& adsConfig);
    [[nodiscard]] bool IsRewardedAdAvailable(const std::string& placement) const;
    [[nodiscard]] bool IsInterstitialAdAvailable(const std::string& placement) const;
    /// `callback` gets whether the reward was earned; it runs once, also when the ad cannot go on. A
    /// request while an ad is on is answered with false at once.
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
    /// `callback` runs once when the ad ends; a request while an ad is on runs it at once.
    void ShowInterstitialAd(const std::string& placement, std::function<void()> callback);
    void ShowAdInternal(const std::string& adType);
    [[nodiscard]] bool ShouldShowPlayable();

    [[nodiscard]] static std::string ConstructDestinationUrl(const CrossPromoAdsConfig& config,
                                                             const std::string& video,
                                                             const std::string& adType,
                                                             const std::optional<std::string>& playable);

    // --- state --------------------------------------------------------------------------------------
    std::string _adType;  ///< "int" or "rew" while an ad is on; empty otherwise.
    const CrossPromoAdsItem* _currentItem = nullptr;
    std::optional<std::string> _currentVideo, _currentPlayable;
    std::int32_t _adSinceLastPlayable = 0;
    bool _adStarted = false;
    float _previousTimeScale = 1.f, _previousVolume = 1.f;
    bool _isShowing = false;
    std::string _fullscreenClickUrl, _playablelickUrl;
    std::function<void()> _interstitialCallback;
    std::function<void(bool)> _rewardedCallback;
    /// The destination of the ad being shown (for tests and logs).
    std::string lastDestination;

private:
    engine::Task<> ShowAdInternalRoutine(std::string adType);
    engine::Task<> HostCloseRoutine();
    void OnStarted();
    void OnClosed();
    void OnClicked(const std::string& message);
    /// Ends the ad that could not go on.
    void Abort(const std::string& reason);
    void End(bool earned);
    [[nodiscard]] std::string Context() const { return _currentVideo.value_or(""); }

    WebViewPlayer& _webViewPlayer;
    CrossPromoAdsResourceLoader& loader;
    device::Platform& platform;
    std::string productName;
    Settings settings;
    const CrossPromoAdsItemsDatabase* _crossPromoAdsItemsDatabase = nullptr;
    const CrossPromoAdsConfig* _crossPromoAdsConfig = nullptr;
    engine::RoutineHandle hostClose;
};

}  // namespace Korrin::VantorelExternals::CrossPromoAds
