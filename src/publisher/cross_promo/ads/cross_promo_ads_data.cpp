/*
 * Turns the JSON texts of the cross-promotion ads into checked records. A small reader, Fields,
 * wraps one JSON object and fills a struct field by field. ReadData uses it for the settings
 * record, which comes either as a text of its own through FromJson or as "remoteData" inside the
 * shipped content. Load reads a file and hands its text to Parse, which builds the configuration
 * and the promoted apps. Bad input reaches FromJson's caller as an empty result with a reason, and
 * the caller of Load or Parse as an exception.
 */
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/storage/file_io.h"
#include "publisher/cross_promo/ads/cross_promo_ads_resource_loader.h"

namespace Korrin::VantorelExternals::CrossPromoAds {
namespace {

/// Reads fields of a record by name: an absent key keeps the field, a wrong type is an error.
class Fields {
public:
    // Keeps a reference to `object`, so the JSON document must outlive this reader. `place` is put
    // directly before the key in messages and must bring its own separator, such as "file: " or
    // "items[0].".
    Fields(const engine::Json& object, std::string place) : object(object), place(std::move(place)) {}

    void Flag(const char* key, bool& field) {
        if (const auto* v = Find(key)) {
            if (!v->is_boolean()) Wrong(key, "true or false", *v);
            field = v->get<bool>();
        }
    }
    // A number written with a fraction, such as 30.0, is not an integer to the JSON library and is
    // refused rather than rounded.
    void Whole(const char* key, int& field) {
        if (const auto* v = Find(key)) {
            if (!v->is_number_integer()) Wrong(key, "a whole number", *v);
            field = static_cast<int>(v->get<std::int64_t>());
        }
    }
    void Text(const char* key, std::string& field) {
        if (const auto* v = Find(key)) {
            if (!v->is_string()) Wrong(key, "a text", *v);
            field = v->get<std::string>();
        }
    }
    // A present key replaces the list instead of adding to it, so [] leaves it empty. A wrong
    // element throws when part of the list is already filled; the callers then drop the whole
    // record.
    void Texts(const char* key, std::vector<std::string>& field) {
        if (const auto* v = Find(key)) {
            if (!v->is_array()) Wrong(key, "a list of texts", *v);
            field.clear();
            for (const auto& e : *v) {
                if (!e.is_string()) Wrong(key, "a list of texts", e);
                field.push_back(e.get<std::string>());
            }
        }
    }

private:
    // A key whose value is null counts as present, so it ends in the wrong-type error instead of
    // keeping the default.
    const engine::Json* Find(const char* key) const {
        auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }
    [[noreturn]] void Wrong(const char* key, std::string_view expected, const engine::Json& value) const {
        throw std::runtime_error(
            fmt::format("{}{}: expected {}, found {}", place, key, expected, engine::JsonTypeName(value)));
    }

    const engine::Json& object;
    std::string place;
};

// With an empty `place` a message starts at the key ("enabled: expected true or false, ..."); from
// Parse it starts with the file and "remoteData.".
void ReadData(const engine::Json& object, const std::string& place, CrossPromoAdsData& d) {
    Fields f(object, place);
    f.Flag("enabled", d.enabled);
    f.Whole("bannerRefreshRate", d.bannerRefreshRate);
    f.Flag("playableEnabled", d.playableEnabled);
    f.Whole("playableInterval", d.playableInterval);
    f.Flag("bannerEnabled", d.bannerEnabled);
    f.Flag("interstitialEnabled", d.interstitialEnabled);
    f.Flag("rewardedEnabled", d.rewardedEnabled);
    f.Flag("testMode", d.testMode);
}

// Stops at the first name that IsPlainName refuses. The names checked here are later handed to the
// resource loader, and some become part of a page address.
void CheckNames(const std::vector<std::string>& names, const std::string& place) {
    for (const auto& n : names)
        if (!CrossPromoAdsResourceLoader::IsPlainName(n))
            throw std::runtime_error(fmt::format("{}: \"{}\" is not a file name of the folder", place, n));
}

}  // namespace

// Reads into a local record, so a failure halfway gives no partly filled result. `error` may be
// null and is written on failure alone.
std::optional<CrossPromoAdsData> CrossPromoAdsData::FromJson(std::string_view text, std::string* error) {
    CrossPromoAdsData data;
    // Blank text is settled before parsing, because the parser would have no object to return for
    // it.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return data;
    engine::JsonError parseError;
    auto document = engine::ParseJson(text, &parseError);
    if (!document || !document->is_object()) {
        if (error) *error = "expected a JSON object";
        return std::nullopt;
    }
    try {
        ReadData(*document, "", data);
    } catch (const std::runtime_error& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return data;
}

CrossPromoAdsContent CrossPromoAdsContent::Parse(std::string_view text, const std::string& where) {
    engine::JsonError parseError;
    auto document = engine::ParseJson(text, &parseError);
    if (!document || !document->is_object()) throw std::runtime_error(where + ": expected a JSON object");
    CrossPromoAdsContent c;
    Fields f(*document, where + ": ");
    f.Texts("additionalResources", c.config.additionalResources);
    f.Text("fullscreenWebViewPlayerUrl", c.config.fullscreenWebViewPlayerUrl);
    f.Text("bannerWebViewPlayerUrl", c.config.bannerWebViewPlayerUrl);
    f.Text("privacyPolicyUrl", c.config.privacyPolicyUrl);
    CheckNames(c.config.additionalResources, where + ": additionalResources");
    // Checked after reading, so this covers the page names whether they come from the file or from
    // the defaults.
    CheckNames({c.config.fullscreenWebViewPlayerUrl, c.config.bannerWebViewPlayerUrl}, where + ": pages");
    if (document->contains("remoteData")) {
        const engine::Json& r = (*document)["remoteData"];
        if (!r.is_object()) throw std::runtime_error(where + ": remoteData: expected an object");
        ReadData(r, where + ": remoteData.", c.config.remoteData);
    }
    // Points into `document` instead of copying the list; null stands for an absent key and fails
    // together with a wrong type and an empty list.
    const engine::Json* items = document->contains("items") ? &(*document)["items"] : nullptr;
    if (!items || !items->is_array() || items->empty())
        throw std::runtime_error(where + ": items: expected a list of at least one promoted app");
    for (size_t i = 0; i < items->size(); ++i) {
        const engine::Json& e = (*items)[i];
        // The index counts from 0: a bad video list in the second app is reported at
        // "items[1].videos".
        std::string place = fmt::format("{}: items[{}]", where, i);
        if (!e.is_object()) throw std::runtime_error(place + ": expected an object");
        CrossPromoAdsItem item;
        Fields g(e, place + ".");
        g.Text("name", item.name);
        g.Text("androidClickUrl", item.androidClickUrl);
        g.Text("iosClickUrl", item.iosClickUrl);
        g.Texts("videos", item.videos);
        g.Texts("banners", item.banners);
        g.Texts("playables", item.playables);
        // Every ad draws one of each, so an empty list would end it.
        if (item.videos.empty() || item.banners.empty() || item.playables.empty())
            throw std::runtime_error(place + ": needs at least one video, one banner and one playable");
        CheckNames(item.videos, place + ".videos");
        CheckNames(item.banners, place + ".banners");
        CheckNames(item.playables, place + ".playables");
        c.database.items.push_back(std::move(item));
    }
    return c;
}

// The path goes to Parse as `where`, so errors of reading and of content both begin with the file.
CrossPromoAdsContent CrossPromoAdsContent::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}: {}", file.string(), text.Error()));
    return Parse(*text, file.string());
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
