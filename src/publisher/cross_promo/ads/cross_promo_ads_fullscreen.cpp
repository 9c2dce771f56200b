/*
 * Runs one full-screen ad at a time, from the request to the game's callback. A request stores its
 * callback and starts a routine that draws the creatives, loads their files and opens the page.
 * From there the web view player's events take over: the start freezes time and sound, clicks open
 * addresses, and a close or a failure leads to End. `_isShowing` marks the ad as on and
 * `_adStarted` tells whether time and sound were changed. Initialize must come first, since the
 * configuration is null until then.
 */
#include "publisher/cross_promo/ads/cross_promo_ads_fullscreen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "device/platform.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"
#include "publisher/cross_promo/ads/cross_promo_ads_extensions.h"
#include "publisher/cross_promo/ads/cross_promo_ads_resource_loader.h"
#include "publisher/cross_promo/ads/web_view_player.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

namespace Messages = CrossPromoAdsConstants::WebViewMessages;

CrossPromoAdsFullscreen::CrossPromoAdsFullscreen(WebViewPlayer& player, CrossPromoAdsResourceLoader& l,
                                                 device::Platform& p, std::string product, Settings s)
    : _webViewPlayer(player), loader(l), platform(p), productName(std::move(product)), settings(s) {}

void CrossPromoAdsFullscreen::Initialize(const CrossPromoAdsItemsDatabase& database,
                                         const CrossPromoAdsConfig& config) {
    _crossPromoAdsItemsDatabase = &database;
    _crossPromoAdsConfig = &config;
    _webViewPlayer.OnStarted.Connect(*this, [this] { OnStarted(); });
    _webViewPlayer.OnClosed.Connect(*this, [this] { OnClosed(); });
    _webViewPlayer.OnClicked.Connect(*this, [this](const std::string& m) { OnClicked(m); });
    _webViewPlayer.OnFailed.Connect(*this, [this](const std::string& why) { Abort(why); });
}

// The null test comes first because the game may ask before Initialize. The record's `enabled` is
// not looked at here; the manager does not initialize this component when it is false.
bool CrossPromoAdsFullscreen::IsRewardedAdAvailable(const std::string&) const {
    return _crossPromoAdsConfig && !_isShowing && !_webViewPlayer.Unavailable() &&
           _crossPromoAdsConfig->remoteData.rewardedEnabled;
}

bool CrossPromoAdsFullscreen::IsInterstitialAdAvailable(const std::string&) const {
    return _crossPromoAdsConfig && !_isShowing && !_webViewPlayer.Unavailable() &&
           _crossPromoAdsConfig->remoteData.interstitialEnabled;
}

// A request during an ad is answered without touching the callback stored for the running one.
void CrossPromoAdsFullscreen::ShowRewardedAd(const std::string&, std::function<void(bool)> callback) {
    if (_isShowing) {
        if (callback) callback(false);
        return;
    }
    // Stored before the routine starts, as the routine can fail before its first wait and End then
    // looks for the callback.
    _rewardedCallback = std::move(callback);
    ShowAdInternal(CrossPromoAdsConstants::AdType::REWARDED);
}

void CrossPromoAdsFullscreen::ShowInterstitialAd(const std::string&, std::function<void()> callback) {
    if (_isShowing) {
        if (callback) callback();
        return;
    }
    _interstitialCallback = std::move(callback);
    ShowAdInternal(CrossPromoAdsConstants::AdType::INTERSTITIAL);
}

void CrossPromoAdsFullscreen::ShowAdInternal(const std::string& adType) {
    StartRoutine(ShowAdInternalRoutine(adType), "cross-promotion ad");
}

// Counts the ads since the last playable. With an interval of 3 the counter goes 0, 1, 2, 3 over
// three ads without one, and the fourth finds 3 >= 3, resets it and carries the playable. An
// interval of 0 or less is met at once by every call.
bool CrossPromoAdsFullscreen::ShouldShowPlayable() {
    if (_adSinceLastPlayable >= _crossPromoAdsConfig->remoteData.playableInterval) {
        _adSinceLastPlayable = 0;
        return true;
    }
    ++_adSinceLastPlayable;
    return false;
}

// For example "/CrossPromoAds/fullscreen.html?video=cat.mp4&adType=rew", with "&playable=run.html"
// added when the ad carries one.
std::string CrossPromoAdsFullscreen::ConstructDestinationUrl(const CrossPromoAdsConfig& config,
                                                             const std::string& video,
                                                             const std::string& adType,
                                                             const std::optional<std::string>& playable) {
    std::string url = std::string("/") + CrossPromoAdsConstants::Path::MAIN_DIRECTORY + "/" +
                      config.fullscreenWebViewPlayerUrl + "?video=" + video + "&adType=" + adType;
    if (playable) url += "&playable=" + *playable;
    return url;
}

// Takes `adType` by value because a coroutine keeps its own copy across a wait, while a reference
// could outlive the caller's string.
engine::Task<> CrossPromoAdsFullscreen::ShowAdInternalRoutine(std::string adType) {
    if (_isShowing || !_crossPromoAdsConfig) co_return;
    // Set before anything can throw: Abort does nothing while this is false, and the callback
    // would then not run.
    _isShowing = true;
    _adType = adType;
    std::optional<std::string> carried;
    try {
        engine::Random& random = GetEngine().GetRandom();
        // Each draw also stores its pick in the `_current...` field, which is how the next ad
        // avoids repeating it. An empty list throws and ends in Abort below.
        const CrossPromoAdsItem& item = CrossPromoAdsExtensions::GetRandomUnique(
            _crossPromoAdsItemsDatabase->items, _currentItem, random);
        const std::string video =
            CrossPromoAdsExtensions::GetRandomUnique(item.videos, _currentVideo, random);
        _fullscreenClickUrl = CrossPromoAdsExtensions::ConstructClickUrl(item.androidClickUrl, productName,
                                                                         video, "_fullscreen");
        loader.LoadResource(video, true);
        // Drawn for every ad, whether or not this one carries it.
        const std::string playable =
            CrossPromoAdsExtensions::GetRandomUnique(item.playables, _currentPlayable, random);
        // The order of the two tests matters: ShouldShowPlayable changes the counter, so ads shown
        // while playables are switched off are not counted.
        if (_crossPromoAdsConfig->remoteData.playableEnabled && ShouldShowPlayable()) {
            _playablelickUrl = CrossPromoAdsExtensions::ConstructClickUrl(item.androidClickUrl, productName,
                                                                          video, "_playable");
            loader.LoadResource(playable, true);
            carried = playable;
        }
        lastDestination = ConstructDestinationUrl(*_crossPromoAdsConfig, video, _adType, carried);
    } catch (const std::exception& e) {
        Abort(e.what());
        co_return;
    }
    auto open = _webViewPlayer.OpenRoutine(lastDestination);
    co_await open;
}

// The `_adStarted` test keeps a repeated start event from saving the muted volume 0 as the one to
// return to.
void CrossPromoAdsFullscreen::OnStarted() {
    if (!_isShowing || _adStarted) return;
    _adStarted = true;
    engine::Engine& e = GetEngine();
    // A scale below 1 is saved as 1, so a game that stood at 0 runs at 1 after the ad, while 2
    // comes back as 2.
    _previousTimeScale = std::max(e.GetTime().timeScale, 1.f);
    _previousVolume = e.GetAudio().ListenerVolume();
    e.SetTimeScale(0.f);
    e.GetAudio().SetListenerVolume(0.f);
    Vantorel::SendEvent("crosspromo_ad_" + _adType + "_start", Context());
    hostClose.Stop();
    hostClose = StartRoutine(HostCloseRoutine(), "cross-promotion ad close button");
}

// Waits in real seconds because the game's time scale is 0 during the ad.
engine::Task<> CrossPromoAdsFullscreen::HostCloseRoutine() {
    auto wait = engine::RealSeconds(settings.hostCloseAfter);
    co_await wait;
    if (!_isShowing) co_return;
    engine::Log::Info("[CrossPromoAds] the page has not closed after {} s; the game offers its own close",
                      settings.hostCloseAfter);
    _webViewPlayer.ShowHostCloseButton();
}

// Opening an address does not end the ad; that takes a close or a failure. Messages not listed
// here are ignored.
void CrossPromoAdsFullscreen::OnClicked(const std::string& message) {
    if (message == Messages::OPEN_STORE_FULLSCREEN) {
        Vantorel::SendEvent("crosspromo_ad_" + _adType + "_click", Context());
        platform.OpenUrl(_fullscreenClickUrl);
    } else if (message == Messages::OPEN_STORE_PLAYABLE) {
        // The playable's click is reported with the playable's own file name, where the other
        // events carry the video's.
        Vantorel::SendEvent("crosspromo_ad_playable_click", _currentPlayable.value_or(""));
        platform.OpenUrl(_playablelickUrl);
    } else if (message == Messages::OPEN_PRIVACY_POLICY) {
        platform.OpenUrl(_crossPromoAdsConfig->privacyPolicyUrl);
    }
}

// A close from the page counts as a finished ad, so a rewarded one is earned.
void CrossPromoAdsFullscreen::OnClosed() {
    if (!_isShowing) return;
    End(true);
}

void CrossPromoAdsFullscreen::Abort(const std::string& reason) {
    if (!_isShowing) return;
    engine::Log::Warning("[CrossPromoAds] the {} ad ended early: {}", _adType, reason);
    // Comes before Close: with `_isShowing` already false, a closed event raised by that call
    // returns at once and cannot count as earned.
    End(false);
    if (_webViewPlayer.IsOpen()) _webViewPlayer.Close();
}

// Moves the type and callbacks into locals and resets the state before calling out, so a callback
// that requests another ad finds the component free and its new values are not wiped. An ad that
// ends before its page started changed neither time nor sound, so nothing is restored and no
// "_shown" event is sent.
void CrossPromoAdsFullscreen::End(bool earned) {
    const std::string adType = std::exchange(_adType, {});
    auto interstitial = std::exchange(_interstitialCallback, {});
    auto rewarded = std::exchange(_rewardedCallback, {});
    const bool started = std::exchange(_adStarted, false);
    _isShowing = false;
    _fullscreenClickUrl.clear();
    hostClose.Stop();
    // Time and sound first: a callback may start the next thing at once.
    if (started) {
        GetEngine().SetTimeScale(_previousTimeScale);
        GetEngine().GetAudio().SetListenerVolume(_previousVolume);
    }
    if (adType == CrossPromoAdsConstants::AdType::INTERSTITIAL && interstitial) interstitial();
    if (adType == CrossPromoAdsConstants::AdType::REWARDED && rewarded) rewarded(earned);
    if (started) Vantorel::SendEvent("crosspromo_ad_" + adType + "_shown", Context());
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
