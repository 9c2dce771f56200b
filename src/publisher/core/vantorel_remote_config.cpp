/*
 * Brings the remote configuration into force in two layers: the device copy or built-in document
 * first, then the one fetched from the server. Both go through ApplyDocument, which parses before
 * it changes a field, so a failed request or unreadable text leaves the earlier layer standing.
 * RemoteConfigRoutine sets `initialized` before each of its returns. Country and campaign
 * overrides write straight into adsConfig, which ApplyParts replaces as a whole, so they have to
 * run after it.
 */
#include "publisher/core/vantorel_remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/net/http.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_localization.h"
#include "publisher/core/vantorel_manager.h"

namespace VantorelSpace {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values. The
// work is byte by byte, so in the default C locale only A to Z change.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

/// RFC 3986: everything but the unreserved characters as %XX.
std::string PercentEncode(std::string_view value) {
    // Works on the bytes of the text, so a character outside ASCII gives several escapes: "a b/é"
    // in UTF-8 becomes "a%20b%2F%C3%A9".
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// Eight characters are enough for the longer of the two prefixes, and substr accepts a shorter
// text, so an empty address simply gives false.
bool IsHttpAddress(std::string_view url) {
    std::string lower = Lower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

/// A whole 32-bit number, with blanks around it and a sign allowed.
std::optional<int> ReadInt32(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars reads a minus sign but no plus, so "+7" would fail without this.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text refuses "12a", and a number beyond 32 bits comes back as an
    // error, not as a wrapped value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Empty parts are kept, so the part count shows how many separators there were: "5:" gives "5" and
// "", "a:b:c" gives three parts, and a text without the separator gives itself.
std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// With the application version in the name, an updated game looks for a file of its own and does
// not read the copy kept by the version before.
std::string VantorelRemoteConfig::DeviceCopyName() const {
    return "GameConfig_" + kit.Settings().gameId + "_" + kit.Settings().appVersion;
}

std::string VantorelRemoteConfig::GetRemoteConfigUrl() {
    const VantorelSettings& s = kit.Settings();
    const VantorelManager& m = kit.Manager();
    // Trailing slashes are cut from a local copy so that exactly one slash joins the base to the
    // path.
    std::string base = s.configServer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Drawn anew on each call, so two calls normally give different addresses even when all other
    // values are equal.
    int requestId = kit.GetEngine().GetRandom().Range(100000000, 900000000);
    std::string installVersion = kit.GetEngine().GetPreferences().GetString("vantorel_init_app_version");
    return fmt::format(
        "{}/configs/version/{}/{}?request_id={}&device_idfa={}&device_id={}&bundle_id={}&init_app_ver={}"
        "&init_ts={}&install_store={}",
        base, PercentEncode(s.gameId), PercentEncode(s.appVersion), requestId, PercentEncode(m.deviceIDFA),
        PercentEncode(m.deviceId), PercentEncode(s.bundleId), PercentEncode(installVersion),
        m.firstGameInstallTime, PercentEncode(m.installStore));
}

// The address is taken by value because the failure text reads it after the suspension, when a
// caller's temporary could be gone. `error` is a plain pointer: its string must live until the
// task has ended, and null means the reason is not wanted.
engine::Task<std::optional<std::string>> VantorelRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                                               std::string* error) {
    const VantorelSettings& s = kit.Settings();
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = s.requestTimeoutSeconds;
    request.maxBytes = s.maxDocumentBytes;
    if (useAuth) request.headers.emplace_back("Authorization", "Bearer " + s.appToken);
    auto fetch = kit.GetEngine().GetHttp().Fetch(std::move(request));
    engine::HttpResponse response = co_await fetch;
    // An empty body still counts as success, so callers have to test for an empty text as well as
    // for no value.
    if (response.Succeeded()) co_return std::optional<std::string>(std::move(response.body));
    if (error)
        *error = fmt::format("Error while fetching remote config from {}: {}", url, response.FailureText());
    co_return std::optional<std::string>();
}

engine::Task<> VantorelRemoteConfig::RemoteConfigRoutine() {
    // Runs before the first suspension, so a stored configuration is in force while the requests
    // are still under way.
    LoadDeviceCopy();
    if (kit.Settings().configServer.empty()) {
        // No server is configured: the game makes no request at all.
        initialized = true;
        co_return;
    }

    std::string error;
    auto first = GetRemoteConfig(GetRemoteConfigUrl(), true, &error);
    std::optional<std::string> firstText = co_await first;
    if (!firstText) engine::Log::Warning("[REMOTECONFIG] 1st remote config error: {}", error);
    // A failed request logs its reason above and the general line below; an empty answer logs only
    // the general line.
    if (!firstText || firstText->empty()) {
        engine::Log::Warning("Problem with getting 1st remote config.");
        initialized = true;
        co_return;
    }
    std::optional<RemoteConfigResponse> answer = ParseRemoteConfigResponse(*firstText, &error);
    if (!answer) {
        engine::Log::Warning("[REMOTECONFIG] 1st remote config error: the answer cannot be read: {}", error);
        initialized = true;
        co_return;
    }

    std::string documentUrl = answer->url;
    std::optional<std::string> document;
    // The address comes out of the server's answer, so its scheme is tested before it is fetched.
    // An empty address fails the test too and ends in the branch for a missing document.
    if (IsHttpAddress(documentUrl)) {
        auto second = GetRemoteConfig(documentUrl, false, &error);
        document = co_await second;
        if (!document) engine::Log::Warning("[REMOTECONFIG] 2nd remote config error: {}", error);
    } else {
        engine::Log::Warning(
            "[REMOTECONFIG] 2nd remote config error: refused \"{}\": only http and https "
            "addresses are fetched",
            documentUrl);
    }
    if (!document || document->empty()) {
        engine::Log::Warning("Problem with getting 2nd remote config from URL: {}", documentUrl);
        initialized = true;
        co_return;
    }
    // The result is not needed here: on a parse failure ApplyDocument has logged the reason and
    // the stored configuration stays in force, and the step ends either way.
    ApplyDocument(*document, false, &*answer);
    initialized = true;
}

void VantorelRemoteConfig::LoadDeviceCopy() {
    engine::Engine& engine = kit.GetEngine();
    const std::string& appVersion = kit.Settings().appVersion;
    std::filesystem::path file = engine.GetFolders().Data() / DeviceCopyName();
    std::string text;
    std::error_code exists;
    // The error_code overload keeps a file system error from throwing; such an error gives false
    // and is treated as a missing copy.
    if (!std::filesystem::exists(file, exists)) {
        engine::Log::Info("Local GameConfig for version {} not found", appVersion);
    } else if (auto read = engine::ReadFile(file)) {
        text = std::move(*read);
    } else {
        engine::Log::Warning("LoadLocalGameConfig exception: {}", read.Error());
    }
    // Reached with an empty text when the copy is missing, unreadable or empty; the built-in
    // document then takes its place.
    if (text.empty()) {
        const std::filesystem::path& builtIn = kit.Settings().builtInDocument;
        // With no path set, a failure is made by hand so that both cases end in the same log
        // branch.
        auto read =
            builtIn.empty() ? engine::IoResult<std::string>::Failure("none") : engine::ReadFile(builtIn);
        if (read)
            text = std::move(*read);
        else
            engine::Log::Info("Embedded GameConfig for version {} not found", appVersion);
    }
    if (!text.empty()) ApplyDocument(text, true);
}

bool VantorelRemoteConfig::ApplyDocument(std::string_view text, bool fromDevice,
                                         const RemoteConfigResponse* first) {
    std::string error;
    // Parsing comes before the first assignment, which is what makes a failed call leave all parts
    // as they were.
    std::optional<VantorelRemoteJSONConfig> document = ParseRemoteDocument(text, &error);
    if (!document) {
        if (fromDevice)
            engine::Log::Warning("LoadLocalGameConfig Resources exception: {}", error);
        else
            engine::Log::Warning(
                "[REMOTECONFIG] 2nd remote config error: the document cannot be read ({}); "
                "the configuration in force stays",
                error);
        return false;
    }
    remoteJsonConfig = *document;
    kit.Localization().Setup(document->localization);
    ApplyParts(*document);
    // The device layer has no first answer, so its flags come from the document itself. It returns
    // before the country tiers, the tokens and the rewriting of the file.
    if (fromDevice) {
        debug = document->debug;
        mediation_debugger = document->mediation_debugger;
        // The document holds this flag as text, so "True" counts as set, while "1" or an empty
        // text does not.
        gdpr = Lower(document->gdpr) == "true";
        return true;
    }
    version = document->version;
    // Without a first answer the flags and the country keep the values they had.
    if (first) {
        debug = first->debug;
        mediation_debugger = first->mediation_debugger;
        gdpr = first->gdpr;
        country = first->country;
        countryCode = first->country_code;
    }
    // Has to follow ApplyParts, which would otherwise overwrite the tier's timings. The settings
    // passed in are part of adsConfig itself, which works because only its timing fields are
    // written while the tiers are walked.
    UpdateCountryTimeSettings(adsConfig.additional_time_settings, country);
    ParseLevelEndTokens();
    // The received text is stored unchanged, and only after it has parsed. A failed write is
    // logged but does not undo the applied configuration, so the call still returns true.
    std::filesystem::path copy = kit.GetEngine().GetFolders().Data() / DeviceCopyName();
    if (auto written = engine::WriteFileAtomically(copy, text); !written)
        engine::Log::Warning("Save exception: {}", written.Error());
    return true;
}

void VantorelRemoteConfig::ApplyParts(const VantorelRemoteJSONConfig& d) {
    // A part the document lacks takes its defaults.
    kit.Manager().remoteConfig = d.game_config.value_or(RemoteGameConfig{});
    gameSettings = d.game_settings.value_or(VantorelGameSettings{});
    gameInternalSettings = d.internals.value_or(VantorelGameInternals{});
    adsConfig = d.ad_config.value_or(VantorelAdsConfig{});
    adsInternalSettings = d.ad_internals.value_or(VantorelAdsInternals{});
    // Stays optional, so a document without placements can be told from one with an empty list.
    adsPlacmentSettings = d.ads_placements;
}

void VantorelRemoteConfig::UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                     std::string_view adsLocalCountry) {
    if (!settings || !settings->countries || settings->countries->empty() || adsLocalCountry.empty()) return;
    std::string local = Lower(adsLocalCountry);
    for (const CountryTier& tier : *settings->countries) {
        if (!tier.countries) continue;
        bool matches = std::any_of(tier.countries->begin(), tier.countries->end(),
                                   [&](const std::string& c) { return Lower(c) == local; });
        if (!matches) continue;
        // A tier overrides only the timings it holds: with after_start 30 in force, a tier that
        // has just after_rewarded 45 leaves after_start at 30.
        if (tier.after_first_start) adsConfig.after_first_start = *tier.after_first_start;
        if (tier.after_start) adsConfig.after_start = *tier.after_start;
        if (tier.after_rewarded) adsConfig.after_rewarded = *tier.after_rewarded;
        if (tier.between_interstitial) adsConfig.between_interstitial = *tier.between_interstitial;
        statusOfAdsTimeConfig = tier.id;
        // Leaving here makes the order of the tiers matter: a country listed in two tiers gets the
        // first one only.
        return;
    }
}

void VantorelRemoteConfig::UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                      std::string_view searchInCampaign) {
    if (!settings || !settings->campaigns || settings->campaigns->empty() || searchInCampaign.empty()) return;
    std::string campaignText = Lower(searchInCampaign);
    try {
        for (const std::string& campaignJson : *settings->campaigns) {
            // Each campaign is stored as the JSON text of an object whose keys are the keywords.
            // An entry that does not parse is skipped and the next one is tried.
            auto campaignObject = engine::ParseJson(campaignJson);
            if (!campaignObject || !campaignObject->is_object()) continue;
            for (const auto& [keyword, value] : campaignObject->items()) {
                // A plain substring test: for the campaign "US_Summer_Video", an entry with
                // "summer" and after_start 20 followed by one with "video" and after_start 40 ends
                // with 40 and the status "video".
                if (campaignText.find(Lower(keyword)) == std::string::npos) continue;
                // The whole list is read before the first record is applied, so a malformed list
                // changes nothing itself. Its exception ends the walk, though, and timings set by
                // earlier matches stay.
                for (const TimeData& entry : ReadTimeDataList(value)) {
                    if (entry.after_first_start) adsConfig.after_first_start = *entry.after_first_start;
                    if (entry.after_start) adsConfig.after_start = *entry.after_start;
                    if (entry.after_rewarded) adsConfig.after_rewarded = *entry.after_rewarded;
                    if (entry.between_interstitial)
                        adsConfig.between_interstitial = *entry.between_interstitial;
                    if (entry.disabel_interstitial)
                        adsConfig.disabel_interstitial = *entry.disabel_interstitial;
                    if (entry.disabel_banner) adsConfig.disabel_banner = *entry.disabel_banner;
                }
                statusOfAdsTimeConfig = keyword;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("[REMOTECONFIG] campaign timings of \"{}\" stopped: {}", searchInCampaign,
                             e.what());
    }
}

void VantorelRemoteConfig::ParseLevelEndTokens() {
    if (!gameSettings.adjust_level_end_tokens) return;
    for (const std::string& text : *gameSettings.adjust_level_end_tokens) {
        std::vector<std::string> parts = SplitAll(text, ':');
        // "12:abc" gives level 12 with token "abc"; "12" and "12:a:b" are skipped for their part
        // count, and "x:abc" because its level is not a number.
        if (parts.size() != 2) continue;
        if (auto level = ReadInt32(parts[0])) parsedEndTokens.push_back({*level, parts[1]});
    }
}

}  // namespace VantorelSpace
