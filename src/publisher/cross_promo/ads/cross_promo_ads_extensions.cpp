/*
 * Holds the random index and the text forms from which the ads build their click addresses.
 * ConstructClickUrl joins a store address, a campaign made from the product name and the stem of a
 * creative's file name.
 */
#include "publisher/cross_promo/ads/cross_promo_ads_extensions.h"

#include <cctype>

namespace Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsExtensions {
namespace {

// The text is trimmed before the loop, so a joiner can stand only between two words.
std::string Collapse(std::string_view text, char joiner) {
    if (size_t colon = text.find(':'); colon != std::string_view::npos) text = text.substr(0, colon);
    // The cast matters: std::isspace is undefined for the negative values a plain char can have,
    // as in UTF-8 bytes.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    std::string out;
    bool inRun = false;
    for (char c : text) {
        if (space(c)) {
            inRun = true;
            continue;
        }
        if (inRun) out += joiner;
        inRun = false;
        out += c;
    }
    return out;
}

}  // namespace

std::optional<size_t> GetRandom(size_t count, engine::Random& random) {
    if (count == 0) return std::nullopt;
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    return static_cast<size_t>(random.Range(0, static_cast<int>(count)));
}

std::string ConvertToUnderscoreFormat(std::string_view text) {
    return Collapse(text, '_');
}

std::string GetShortTitle(std::string_view text) {
    return Collapse(text, ' ');
}

std::string ConstructClickUrl(std::string_view storeUrl, std::string_view productName,
                              std::string_view creativeFile, std::string_view suffix) {
    std::string_view stem = creativeFile;
    if (size_t slash = stem.find_last_of('/'); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
    // Cuts at the last dot: "run.v2.mp4" gives "run.v2". A name whose one dot comes first, like
    // ".mp4", stays whole.
    if (size_t dot = stem.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        stem = stem.substr(0, dot);
    std::string url(storeUrl);
    url += "&adj_campaign=CrossPromoAds_";
    url += ConvertToUnderscoreFormat(productName);
    url += "&adj_creative=";
    url += stem;
    url += suffix;
    return url;
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsExtensions
