/*
 * Turns JSON text into typed records, refusing a value whose type does not fit its field. A Reader
 * wraps one JSON object, and the Read functions use it to fill a record that starts with its
 * defaults; keys that are not asked for are ignored. The path of the current value is handed down
 * with each nested call, so a failure can say where it happened. Failures travel as ReadError: the
 * two Parse functions turn it into an empty result with a message, while ReadTimeDataList lets it
 * reach its caller.
 */
#include "publisher/core/vantorel_remote_document.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include <fmt/format.h>

namespace VantorelSpace {
namespace {

using engine::Json;

// Local to this source file, so code elsewhere can catch it only through a base class, as the
// campaign timings do with std::exception.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds the dotted path of error messages: "ad_config" and "after_start" give
// "ad_config.after_start", while a key at the top level stands alone.
std::string Join(std::string_view path, std::string_view key) {
    if (path.empty()) return std::string(key);
    return fmt::format("{}.{}", path, key);
}

// Marked noreturn so that functions with a result can end in this call without a return statement
// after it.
[[noreturn]] void Fail(std::string_view where, std::string_view expected, const Json& found) {
    throw ReadError(fmt::format("{}: expected {}, found {}", where, expected, engine::JsonTypeName(found)));
}

int ReadIntValue(const Json& v, std::string_view where) {
    std::int64_t n = 0;
    if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
    } else if (v.is_number_unsigned()) {
        std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw ReadError(fmt::format("{}: {} is too large", where, u));
        n = static_cast<std::int64_t>(u);
    } else if (v.is_number_float()) {
        float f = v.get<float>();
        // A number written with a fraction is accepted when the fraction is zero: 30.0 is read as
        // 30, and 2.5 is refused.
        if (!std::isfinite(f) || std::floor(f) != f) Fail(where, "a whole number", v);
        n = static_cast<std::int64_t>(f);
    } else {
        Fail(where, "a whole number", v);
    }
    // The value is held in 64 bits up to here, so 3000000000 is refused for exceeding 2147483647
    // and is not cut down by the cast.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw ReadError(fmt::format("{}: {} is out of range", where, n));
    return static_cast<int>(n);
}

// Texts are accepted in any letter case, so "True" reads as true. Numbers are not: 0 and 1 both
// fail.
bool ReadBoolValue(const Json& v, std::string_view where) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true") return true;
        if (s == "false") return false;
    }
    Fail(where, "true or false", v);
}

std::string ReadTextValue(const Json& v, std::string_view where, bool acceptJson) {
    if (v.is_string()) return v.get<std::string>();
    // Numbers and booleans become their JSON spelling: 12 gives "12" and true gives "true". This
    // lets the document's gdpr value be written as a boolean although it is read as text.
    if (v.is_number() || v.is_boolean()) return engine::DumpJson(v);
    // Only callers that ask for it get a nested object or list, as JSON text. A null always ends
    // in the failure below; the setters deal with null fields before calling, but a null inside a
    // list of texts is refused.
    if (acceptJson && (v.is_object() || v.is_array())) return engine::DumpJson(v);
    Fail(where, "a text", v);
}

/// Reads the members of one record; every setter leaves its field alone when the key is absent.
class Reader {
public:
    // Keeps a reference to the JSON object, which must outlive the reader. The type is checked
    // here so that the setters can look up members without testing it again; at the top level,
    // where the path is empty, the message says "document".
    Reader(const Json& o, std::string p) : object(o), path(std::move(p)) {
        if (!object.is_object()) Fail(path.empty() ? "document" : path, "an object", object);
    }

    // A null sets the field to an empty text, unlike an absent key, which leaves the default in
    // place.
    void Text(std::string_view key, std::string& field) {
        if (const Json* v = Find(key))
            field = v->is_null() ? std::string() : ReadTextValue(*v, Where(key), false);
    }
    void OptText(std::string_view key, std::optional<std::string>& field, bool acceptJson = false) {
        if (const Json* v = Find(key)) {
            if (v->is_null())
                field.reset();
            else
                field = ReadTextValue(*v, Where(key), acceptJson);
        }
    }
    // A null is treated like an absent key, because a plain number has no unset state to fall back
    // to.
    void Int(std::string_view key, int& field) {
        if (const Json* v = Find(key); v && !v->is_null()) field = ReadIntValue(*v, Where(key));
    }
    // A null clears the field, so a document can take away a value explicitly; an absent key
    // changes nothing.
    void OptInt(std::string_view key, std::optional<int>& field) {
        if (const Json* v = Find(key)) {
            if (v->is_null())
                field.reset();
            else
                field = ReadIntValue(*v, Where(key));
        }
    }
    void Bool(std::string_view key, bool& field) {
        if (const Json* v = Find(key); v && !v->is_null()) field = ReadBoolValue(*v, Where(key));
    }
    void OptBool(std::string_view key, std::optional<bool>& field) {
        if (const Json* v = Find(key)) {
            if (v->is_null())
                field.reset();
            else
                field = ReadBoolValue(*v, Where(key));
        }
    }
    // `read` is called with each item and its path, for example "ads_placements[2]", and returns
    // the finished item.
    template <class T, class Read>
    void List(std::string_view key, std::optional<std::vector<T>>& field, Read read) {
        const Json* v = Find(key);
        if (!v) return;
        if (v->is_null()) {
            field.reset();
            return;
        }
        std::string where = Where(key);
        if (!v->is_array()) Fail(where, "a list", *v);
        // Items are gathered apart and moved in at the end, so the field never holds half a list.
        // One bad item throws and gives up the whole list.
        std::vector<T> items;
        for (size_t i = 0; i < v->size(); ++i)
            items.push_back(read((*v)[i], fmt::format("{}[{}]", where, i)));
        field = std::move(items);
    }
    template <class T, class Read>
    void Record(std::string_view key, std::optional<T>& field, Read read) {
        const Json* v = Find(key);
        if (!v) return;
        if (v->is_null()) {
            field.reset();
            return;
        }
        // No type check is needed here: the record functions passed in create a Reader, which
        // refuses anything but an object.
        field = read(*v, Where(key));
    }

private:
    // A null pointer means the key is absent, while a JSON null gives a pointer to a null value.
    // The setters rely on that difference.
    const Json* Find(std::string_view key) const { return engine::FindMember(object, key); }
    std::string Where(std::string_view key) const { return Join(path, key); }

    const Json& object;
    std::string path;
};

// These two give the value readers the (value, path) signature that List expects; the text version
// also fixes that nested JSON is refused.
auto TextItem = [](const Json& v, const std::string& where) { return ReadTextValue(v, where, false); };
auto IntItem = [](const Json& v, const std::string& where) { return ReadIntValue(v, where); };

RemoteGameConfig ReadGameConfig(const Json& v, const std::string& where) {
    RemoteGameConfig c;
    Reader r(v, where);
    r.Int("ShowBannerAfterLevel", c.ShowBannerAfterLevel);
    r.Int("ShowInterstitialAfterLevel", c.ShowInterstitialAfterLevel);
    // Read through a local optional, so that both an absent key and a null leave the record's
    // default.
    std::optional<std::string> appOpen;
    r.OptText("AppOpenAdsData", appOpen, true);
    if (appOpen) c.AppOpenAdsData = *appOpen;
    // The data fields may hold nested JSON, which is kept as text. Its inner shape is therefore
    // not checked here, and a mistake inside it does not reject the document.
    r.OptText("CrossPromoData", c.CrossPromoData, true);
    r.OptText("CrossPromoAdsData", c.CrossPromoAdsData, true);
    r.OptText("DiscordData", c.DiscordData, true);
    r.Bool("NotificationEnabled", c.NotificationEnabled);
    r.OptText("NotificationData", c.NotificationData, true);
    r.List("OfferwallProgressionData", c.OfferwallProgressionData, TextItem);
    return c;
}

VantorelGameSettings ReadGameSettings(const Json& v, const std::string& where) {
    VantorelGameSettings s;
    Reader r(v, where);
    r.Text("facebook_id", s.facebook_id);
    r.Text("facebook_name", s.facebook_name);
    r.Text("facebook_client_token", s.facebook_client_token);
    r.Text("ga_key", s.ga_key);
    r.Text("ga_secret", s.ga_secret);
    r.Text("admob_id", s.admob_id);
    r.Text("adjust_id", s.adjust_id);
    r.Text("adjust_level_end_token", s.adjust_level_end_token);
    r.Int("adjust_level_end", s.adjust_level_end);
    // The "level:token" form is not checked here; ParseLevelEndTokens splits the entries later and
    // skips those that do not fit.
    r.List("adjust_level_end_tokens", s.adjust_level_end_tokens, TextItem);
    r.Int("firebase_level_end", s.firebase_level_end);
    r.Int("notification_level_show", s.notification_level_show);
    r.Text("live_version", s.live_version);
    r.Text("nimbrava_schema", s.nimbrava_schema);
    r.Text("nimbrava_host", s.nimbrava_host);
    // Read as text like its neighbours, so 443 written as a number arrives as "443".
    r.Text("nimbrava_port", s.nimbrava_port);
    r.Text("nimbrava_key", s.nimbrava_key);
    return s;
}

VantorelGameInternals ReadInternals(const Json& v, const std::string& where) {
    VantorelGameInternals s;
    Reader r(v, where);
    r.Bool("gdpr_enabled", s.gdpr_enabled);
    r.Bool("offline_time_enabled", s.offline_time_enabled);
    r.Bool("banner_enabled", s.banner_enabled);
    r.Bool("interstitial_enabled", s.interstitial_enabled);
    r.Bool("rewarded_enabled", s.rewarded_enabled);
    r.Bool("notification_enabled", s.notification_enabled);
    r.Bool("firebase_ads_events_enabled", s.firebase_ads_events_enabled);
    r.Bool("use_banner_version_settings", s.use_banner_version_settings);
    r.Bool("appharbr_enabled", s.appharbr_enabled);
    r.Bool("use_appharbr_version_settings", s.use_appharbr_version_settings);
    // VantorelPlatformManager::SendEvent tests this on each call, so true stops its events as soon
    // as the document is applied.
    r.Bool("events_disable_all", s.events_disable_all);
    r.Bool("events_disable_custom", s.events_disable_custom);
    return s;
}

CountryTier ReadTier(const Json& v, const std::string& where) {
    CountryTier t;
    Reader r(v, where);
    r.Text("id", t.id);
    r.List("countries", t.countries, TextItem);
    // The timings are optional so that a tier can leave some alone; UpdateCountryTimeSettings
    // copies just those that are set.
    r.OptInt("after_first_start", t.after_first_start);
    r.OptInt("after_start", t.after_start);
    r.OptInt("after_rewarded", t.after_rewarded);
    r.OptInt("between_interstitial", t.between_interstitial);
    return t;
}

TimeData ReadTimeData(const Json& v, const std::string& where) {
    TimeData t;
    Reader r(v, where);
    r.OptInt("after_first_start", t.after_first_start);
    r.OptInt("after_start", t.after_start);
    r.OptInt("after_rewarded", t.after_rewarded);
    r.OptInt("between_interstitial", t.between_interstitial);
    // Campaign records can also switch these two, which country tiers cannot. Unset differs from
    // false here: false overrides the value in force, unset keeps it.
    r.OptBool("disabel_interstitial", t.disabel_interstitial);
    r.OptBool("disabel_banner", t.disabel_banner);
    return t;
}

AdsAdditionalSettings ReadAdditional(const Json& v, const std::string& where) {
    AdsAdditionalSettings s;
    Reader r(v, where);
    r.List("countries", s.countries, ReadTier);
    // Each campaign must be an object but is turned back into text without looking inside. Its
    // keywords and timings are read only when UpdateCampaignTimeSettings runs, so a bad timing
    // record there does not cost the whole document.
    r.List("campaigns", s.campaigns, [](const Json& item, const std::string& at) {
        if (!item.is_object()) Fail(at, "an object", item);
        return engine::DumpJson(item);
    });
    return s;
}

VantorelAdsConfig ReadAdsConfig(const Json& v, const std::string& where) {
    VantorelAdsConfig c;
    Reader r(v, where);
    r.Int("after_start", c.after_start);
    r.Int("between_interstitial", c.between_interstitial);
    r.List("between_interstitial_array", c.between_interstitial_array, IntItem);
    r.Int("after_rewarded", c.after_rewarded);
    r.Int("after_first_start", c.after_first_start);
    // Nested records extend the path, so a wrong value can be reported as
    // "ad_config.additional_time_settings.countries[0].after_start".
    r.Record("additional_time_settings", c.additional_time_settings, ReadAdditional);
    r.Bool("test_ads", c.test_ads);
    r.Bool("disabel_interstitial", c.disabel_interstitial);
    r.Bool("disabel_banner", c.disabel_banner);
    return c;
}

VantorelAdsInternals ReadAdsInternals(const Json& v, const std::string& where) {
    VantorelAdsInternals s;
    Reader r(v, where);
    r.Text("amazon_app_id", s.amazon_app_id);
    r.Text("amazon_banner_id", s.amazon_banner_id);
    r.Text("amazon_banner_tablet_id", s.amazon_banner_tablet_id);
    r.Text("amazon_interstital_id", s.amazon_interstital_id);
    r.Text("amazon_rewarded_id", s.amazon_rewarded_id);
    r.Int("appharbr_inter_ad_time_limit", s.appharbr_inter_ad_time_limit);
    r.Text("banner_id", s.banner_id);
    r.Text("interstitial_id", s.interstitial_id);
    r.Text("rewarded_id", s.rewarded_id);
    // The internals part has keys of the same name for this and for banner_enabled. They fill
    // separate records and are not combined here.
    r.Bool("appharbr_enabled", s.appharbr_enabled);
    r.Bool("appharbr_interstitial_watch", s.appharbr_interstitial_watch);
    r.Bool("appharbr_rewarded_watch", s.appharbr_rewarded_watch);
    r.Bool("appharbr_banner_watch", s.appharbr_banner_watch);
    r.Bool("banner_enabled", s.banner_enabled);
    return s;
}

VantorelAdsPlacments ReadPlacement(const Json& v, const std::string& where) {
    VantorelAdsPlacments p;
    Reader r(v, where);
    r.Text("placement", p.placement);
    // Status and type are taken as free text; an unknown word is not refused at this point.
    r.Text("status", p.status);
    r.Text("type", p.type);
    return p;
}

LocalizationData ReadLocalization(const Json& v, const std::string& where) {
    LocalizationData d;
    Reader r(v, where);
    r.Text("code", d.code);
    // Each language is optional, so a missing translation can be told from one that is
    // deliberately an empty text.
    r.OptText("ar", d.ar);
    r.OptText("de", d.de);
    r.OptText("en", d.en);
    r.OptText("fr", d.fr);
    r.OptText("hi", d.hi);
    r.OptText("it", d.it);
    r.OptText("jp", d.jp);
    r.OptText("ko", d.ko);
    r.OptText("pt", d.pt);
    r.OptText("ru", d.ru);
    r.OptText("sp", d.sp);
    r.OptText("tr", d.tr);
    r.OptText("zh", d.zh);
    return d;
}

std::optional<Json> ParseText(std::string_view text, std::string* error) {
    engine::JsonError parseError;
    auto json = engine::ParseJson(text, &parseError);
    // The prefix separates broken JSON from a well-formed document with a wrong value, whose
    // message starts with a path. `error` is written only on failure and may be null.
    if (!json && error) *error = "not JSON: " + parseError.Describe();
    return json;
}

}  // namespace

std::optional<VantorelRemoteJSONConfig> ParseRemoteDocument(std::string_view text, std::string* error) {
    auto json = ParseText(text, error);
    if (!json) return std::nullopt;
    try {
        VantorelRemoteJSONConfig d;
        // The reader refers to the JSON value above, which is declared outside the try block and
        // so lives through all the reads. The record is returned only when they have all
        // succeeded: one wrong value rejects the document.
        Reader r(*json, "");
        r.Record("game_config", d.game_config, ReadGameConfig);
        r.Record("game_settings", d.game_settings, ReadGameSettings);
        r.Record("internals", d.internals, ReadInternals);
        r.Record("ad_config", d.ad_config, ReadAdsConfig);
        r.Record("ad_internals", d.ad_internals, ReadAdsInternals);
        r.List("ads_placements", d.ads_placements, ReadPlacement);
        r.List("localization", d.localization, ReadLocalization);
        r.Text("version", d.version);
        r.Bool("debug", d.debug);
        r.Bool("mediation_debugger", d.mediation_debugger);
        r.Text("gdpr", d.gdpr);
        return d;
    } catch (const ReadError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<RemoteConfigResponse> ParseRemoteConfigResponse(std::string_view text, std::string* error) {
    auto json = ParseText(text, error);
    if (!json) return std::nullopt;
    try {
        RemoteConfigResponse a;
        Reader r(*json, "");
        r.Text("version", a.version);
        r.Bool("debug", a.debug);
        r.Bool("mediation_debugger", a.mediation_debugger);
        // A real boolean in this answer, whereas the document carries its gdpr value as text.
        r.Bool("gdpr", a.gdpr);
        r.Text("country", a.country);
        r.Text("country_code", a.country_code);
        // Any text passes here; RemoteConfigRoutine checks the scheme before it fetches the
        // address.
        r.Text("url", a.url);
        return a;
    } catch (const ReadError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Throws on a wrong shape instead of returning an empty result, so the caller has to catch. Paths
// start at "campaign" and not at the keyword, as in "campaign[1].after_start".
std::vector<TimeData> ReadTimeDataList(const Json& value) {
    if (!value.is_array()) Fail("campaign", "a list of timing records", value);
    std::vector<TimeData> list;
    for (size_t i = 0; i < value.size(); ++i)
        list.push_back(ReadTimeData(value[i], fmt::format("campaign[{}]", i)));
    return list;
}

}  // namespace VantorelSpace
