#pragma once

#include <optional>
#include <string>
#include <vector>

/// The game's part of the kit's remote document ("game_config"). Every field keeps its default until a
/// document is applied; the feature texts hold JSON (or table text) that each feature reads itself.
struct RemoteGameConfig {
    int ShowBannerAfterLevel = 0;
    int ShowInterstitialAfterLevel = 0;
    std::string AppOpenAdsData;                    ///< App-open ads' record.
    std::optional<std::string> CrossPromoData;     ///< Cross-promotion window's record.
    std::optional<std::string> CrossPromoAdsData;  ///< Cross-promotion ads' record.
    std::optional<std::string> DiscordData;        ///< Community-server offer's record.
    bool NotificationEnabled = false;
    std::optional<std::string> NotificationData;  ///< Local notifications' table.
    /// "level:token" pairs of the offerwall progression events.
    std::optional<std::vector<std::string>> OfferwallProgressionData;
};
