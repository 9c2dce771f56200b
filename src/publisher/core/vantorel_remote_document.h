#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "publisher/core/remote_game_config.h"

// The records of the kit's remote document and of the configuration server's first answer. Keys are
// the field names as written here (matched without regard to letter case); an absent key keeps the
// field's default and a JSON null makes an optional field absent (a plain field keeps its default).

namespace VantorelSpace {

/// "game_settings": ids and settings of outside services.
struct VantorelGameSettings {
    std::string facebook_id;
    std::string facebook_name, facebook_client_token, ga_key, ga_secret, admob_id;
    std::string adjust_id;  ///< The attribution app id; attribution starts when it is not empty.
    std::string adjust_level_end_token;
    int adjust_level_end = -1;
    std::optional<std::vector<std::string>> adjust_level_end_tokens;  ///< "level:token" texts.
    int firebase_level_end = -1;  ///< Level whose completion makes the native level-end call.
    int notification_level_show = 0;
    std::string live_version;
    std::string nimbrava_schema, nimbrava_host, nimbrava_port, nimbrava_key;
};

/// "internals": feature switches.
struct VantorelGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    bool use_banner_version_settings = false;
    bool appharbr_enabled = false;
    bool use_appharbr_version_settings = false;
    bool events_disable_all = false;
    bool events_disable_custom = false;
};

/// A country tier of the ad timings: the first tier that lists the server's country wins.
struct CountryTier {
    std::string id;
    std::optional<std::vector<std::string>> countries;  ///< Country names as the server reports them.
    std::optional<int> after_first_start, after_start, after_rewarded, between_interstitial;
};

/// One timing record of a campaign keyword.
struct TimeData {
    std::optional<int> after_first_start, after_start, after_rewarded, between_interstitial;
    std::optional<bool> disabel_interstitial, disabel_banner;
};

struct AdsAdditionalSettings {
    std::optional<std::vector<CountryTier>> countries;
    /// Each campaign object as compact JSON text: keyword -> list of TimeData, in the document's order.
    /// Read only when attribution names a campaign, so that a bad entry fails that update alone.
    std::optional<std::vector<std::string>> campaigns;
};

/// "ad_config": ad timings in seconds of game time, and ad switches.
struct VantorelAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::optional<std::vector<int>> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    std::optional<AdsAdditionalSettings> additional_time_settings;
    bool test_ads = false;
    bool disabel_interstitial = false;
    bool disabel_banner = false;
};

/// "ad_internals": ad unit ids and ad-quality settings.
struct VantorelAdsInternals {
    std::string amazon_app_id, amazon_banner_id, amazon_banner_tablet_id, amazon_interstital_id,
        amazon_rewarded_id;
    int appharbr_inter_ad_time_limit = 30;
    std::string banner_id, interstitial_id, rewarded_id;
    bool appharbr_enabled = false;
    bool appharbr_interstitial_watch = false;
    bool appharbr_rewarded_watch = false;
    bool appharbr_banner_watch = false;
    bool banner_enabled = true;
};

/// An entry of "ads_placements".
struct VantorelAdsPlacments {
    std::string placement;
    std::string status;  ///< "on" or "off".
    std::string type;
};

/// A row of "localization": a text key and its text in each language column.
struct LocalizationData {
    std::string code;
    std::optional<std::string> ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
};

/// The whole remote document.
struct VantorelRemoteJSONConfig {
    std::optional<RemoteGameConfig> game_config;
    std::optional<VantorelGameSettings> game_settings;
    std::optional<VantorelGameInternals> internals;
    std::optional<VantorelAdsConfig> ad_config;
    std::optional<VantorelAdsInternals> ad_internals;
    std::optional<std::vector<VantorelAdsPlacments>> ads_placements;
    std::optional<std::vector<LocalizationData>> localization;
    std::string version;  ///< When not empty, replaces the application version in every event.
    bool debug = false;
    bool mediation_debugger = false;
    std::string gdpr;  ///< "true" or "false".
};

/// The configuration server's first answer.
struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string country_code;
    std::string url;  ///< Where the document is.
};

struct LevelEndToken {
    int endLevel = 0;
    std::string endToken;
};

/// Reads a document; nothing, with the reason in `error` ("ad_config.after_start: expected a whole
/// number, found string"), when the text is not JSON or a value has the wrong type. A feature text
/// of "game_config" may also be written as a JSON object or array; it is kept as its compact text.
[[nodiscard]] std::optional<VantorelRemoteJSONConfig> ParseRemoteDocument(std::string_view text,
                                                                          std::string* error);
[[nodiscard]] std::optional<RemoteConfigResponse> ParseRemoteConfigResponse(std::string_view text,
                                                                            std::string* error);
/// Reads a campaign keyword's value as a list of timing records; throws std::runtime_error otherwise.
[[nodiscard]] std::vector<TimeData> ReadTimeDataList(const engine::Json& value);

}  // namespace VantorelSpace
