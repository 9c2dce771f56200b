#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "publisher/core/vantorel_remote_document.h"

namespace VantorelSpace {

class VantorelKit;

/// The kit's remote document: the parts in force and the routine that loads them. It applies the copy
/// kept on the device (or the built-in one), then asks the configuration server in two steps: an
/// authorised request that answers with the country and the document's address, then the document
/// itself, which replaces the parts in force, gets the country tier's ad timings and is kept on the
/// device. `initialized` ends the step, whether the requests succeeded or not.
///
/// Each request gives up after the settings' request time-out (5 s). Only http and https addresses are
/// fetched; the app token goes with the first request only (never to another host on a redirect) and
/// is never logged. A document that cannot be read is neither applied nor kept.
class VantorelRemoteConfig {
public:
    explicit VantorelRemoteConfig(VantorelKit& kit) : kit(kit) {}

    // --- the parts in force -----------------------------------------------------------------------------
    VantorelRemoteJSONConfig remoteJsonConfig;
    VantorelGameSettings gameSettings;
    VantorelGameInternals gameInternalSettings;
    VantorelAdsConfig adsConfig;
    VantorelAdsInternals adsInternalSettings;
    std::optional<std::vector<VantorelAdsPlacments>> adsPlacmentSettings;
    std::vector<LevelEndToken> parsedEndTokens;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country, countryCode;
    std::string statusOfAdsTimeConfig = "default";  ///< Which timing override is in force.
    bool initialized = false;

    /// The whole step; started by the kit's start-up.
    engine::Task<> RemoteConfigRoutine();
    /// The first request's address, its query values percent-encoded.
    [[nodiscard]] std::string GetRemoteConfigUrl();
    /// One GET; the answer's text, or nothing with the failure given to `onError`'s text.
    engine::Task<std::optional<std::string>> GetRemoteConfig(std::string url, bool useAuth,
                                                             std::string* error);

    /// Campaign overrides of the ad timings: every keyword that the campaign text contains (ignoring
    /// letter case) applies its timing records in order; the last match wins.
    void UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& adsGameRemoteCampaigns,
                                    std::string_view searchInCampaign);
    /// Country tiers: the first tier listing `adsLocalCountry` (ignoring letter case) sets its timings.
    void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& adsGameRemoteCountries,
                                   std::string_view adsLocalCountry);
    [[nodiscard]] const std::vector<LevelEndToken>& GetParsedTokens() const { return parsedEndTokens; }
    /// Adds the "level:token" pairs of the game settings to parsedEndTokens.
    void ParseLevelEndTokens();

    [[nodiscard]] bool IsGdprEnabled() const { return gameInternalSettings.gdpr_enabled; }
    [[nodiscard]] bool IsGdprForEurope() const { return gdpr; }
    [[nodiscard]] bool IsNotUserConsentSet() const { return IsGdprEnabled() && IsGdprForEurope(); }

    /// "GameConfig_" + game id + "_" + application version: the device copy's file name.
    [[nodiscard]] std::string DeviceCopyName() const;

    /// Reads `text` as a document and applies it (the device-copy rule when `fromDevice`, else with
    /// the first answer's values, country tiers and tokens). False, with the reason logged, when it
    /// cannot be read; nothing is applied then.
    bool ApplyDocument(std::string_view text, bool fromDevice,
                       const RemoteConfigResponse* firstAnswer = nullptr);

private:
    void LoadDeviceCopy();
    void ApplyParts(const VantorelRemoteJSONConfig& document);

    VantorelKit& kit;
};

}  // namespace VantorelSpace
