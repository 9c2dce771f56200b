#include "engine/storage/preferences.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

// Interstitial pacing: a start delay at the beginning of a run, then a gap after the last interstitial
// and one after the last rewarded ad. The timings are read afresh at every check, so an override
// applied later (a campaign) takes effect from then on.

namespace VantorelSpace {

bool VantorelAds::ShouldShowinterstitial(const std::string& placement) const {
    if (!adsSdkInitialized) return false;
    if (interstitialFetching) return false;
    if (DontShowAdsByPlacement(placement)) return false;
    return CheckingInterstitalTimeIntervals();
}

const VantorelAdsPlacments* VantorelAds::FindAdsPlacement(const std::string& placement) const {
    const auto& list = kit.RemoteConfig().adsPlacmentSettings;
    if (!list) return nullptr;
    for (const VantorelAdsPlacments& entry : *list)
        if (entry.placement == placement) return &entry;
    return nullptr;
}

bool VantorelAds::DontShowAdsByPlacement(const std::string& placement) const {
    const VantorelAdsPlacments* entry = FindAdsPlacement(placement);
    return entry && entry->status != "on";
}

bool VantorelAds::CheckingInterstitalTimeIntervals() const {
    const VantorelAdsConfig& config = kit.RemoteConfig().adsConfig;
    const float now = GameClock();
    if (!_skipStartInterstitialAds) return now - gameStartTime >= static_cast<float>(TimeAfterStart());
    const int gap = BetweenInterstitials(interstitalCounter, config.between_interstitial);
    if (now - timeSinceLastInterstitial < static_cast<float>(gap)) return false;
    return now - timeSinceLastRewarded >= static_cast<float>(config.after_rewarded);
}

int VantorelAds::TimeAfterStart() const {
    const VantorelAdsConfig& config = kit.RemoteConfig().adsConfig;
    if (IsFirstGameInstallation() && config.after_first_start > 0) return config.after_first_start;
    return config.after_start;
}

bool VantorelAds::IsFirstGameInstallation() const {
    return kit.Manager().Prefs().GetInt("firstInstallation", 0) == 0;
}

int VantorelAds::BetweenInterstitials(int adsCounter, int timeBetweenInterstitial) const {
    if (!betweenInterstitialArray || adsCounter <= 0 ||
        adsCounter > static_cast<int>(betweenInterstitialArray->size()))
        return timeBetweenInterstitial;
    return (*betweenInterstitialArray)[static_cast<std::size_t>(adsCounter - 1)];
}

}  // namespace VantorelSpace
