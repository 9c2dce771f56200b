#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korrin::VantorelExternals::CrossPromoAds {

/// The cross-promotion ads' remote record (the JSON text RemoteGameConfig::CrossPromoAdsData): keys are
/// the field names; an absent key keeps its default, so an empty record turns every format on.
struct CrossPromoAdsData {
    bool enabled = true;
    int bannerRefreshRate = 30;  ///< Real seconds each banner creative stays before the next.
    bool playableEnabled = true;
    /// Full-screen ads without a playable between two that carry one (0 or less: every ad has one).
    int playableInterval = 3;
    bool bannerEnabled = true;
    bool interstitialEnabled = true;
    bool rewardedEnabled = true;
    bool testMode = false;  ///< The ads wrapper then shows these ads in place of the mediation SDK's.

    /// Nothing, with the reason in `error`, when the text is not a JSON object or a value has the
    /// wrong type. An empty text is the defaults.
    [[nodiscard]] static std::optional<CrossPromoAdsData> FromJson(std::string_view text, std::string* error);
};

/// One promoted app and its creatives (file names in the packaged folder "CrossPromoAds").
struct CrossPromoAdsItem {
    std::string name;             ///< Descriptive only.
    std::string androidClickUrl;  ///< Store address with a query already (the attribution is appended).
    std::string iosClickUrl;      ///< Not read by this build.
    std::vector<std::string> videos;
    std::vector<std::string> banners;
    std::vector<std::string> playables;
};

/// The promoted apps, in order.
struct CrossPromoAdsItemsDatabase {
    std::vector<CrossPromoAdsItem> items;
};

/// The pages and the record in force.
struct CrossPromoAdsConfig {
    /// Further files of the packaged folder copied to the cache with the pages at every start.
    std::vector<std::string> additionalResources;
    std::string fullscreenWebViewPlayerUrl = "fullscreen.html";
    std::string bannerWebViewPlayerUrl = "banner.html";
    std::string privacyPolicyUrl;
    /// The asset's own record until the start-up stores the remote one.
    CrossPromoAdsData remoteData;
};

/// The configuration and the database as the build ships them, read from one JSON file: the
/// configuration's fields, its own "remoteData" record and "items". Throws std::runtime_error naming
/// the file, the place and the reason when it cannot be used (no items, an item without a video, a
/// banner or a playable, a file name that leaves its folder).
struct CrossPromoAdsContent {
    CrossPromoAdsConfig config;
    CrossPromoAdsItemsDatabase database;

    static CrossPromoAdsContent Load(const std::filesystem::path& file);
    static CrossPromoAdsContent Parse(std::string_view text, const std::string& where);
};

/// The constant strings of the pages' protocol.
namespace CrossPromoAdsConstants {
namespace AdType {
inline constexpr const char* INTERSTITIAL = "int";
inline constexpr const char* REWARDED = "rew";
inline constexpr const char* BANNER = "banner";
}  // namespace AdType
namespace AdFormat {
inline constexpr const char* FULLSCREEN = "fullscreen";
inline constexpr const char* BANNER = "banner";
inline constexpr const char* PLAYABLE = "playable";
}  // namespace AdFormat
namespace Path {
inline constexpr const char* MAIN_DIRECTORY = "CrossPromoAds";
}
namespace WebViewMessages {
inline constexpr const char* OPEN_STORE_BANNER = "form?msg=open_store_banner";
inline constexpr const char* OPEN_STORE_FULLSCREEN = "form?msg=open_store_fullscreen";
inline constexpr const char* OPEN_STORE_PLAYABLE = "form?msg=open_store_playable";
inline constexpr const char* OPEN_PRIVACY_POLICY = "form?msg=privacy_policy";
inline constexpr const char* EXIT = "form?msg=exit";
}  // namespace WebViewMessages
}  // namespace CrossPromoAdsConstants

}  // namespace Korrin::VantorelExternals::CrossPromoAds
