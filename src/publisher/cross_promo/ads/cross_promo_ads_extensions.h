#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

/// The random choices and text forms the banner and the full-screen player share.
namespace CrossPromoAdsExtensions {

/// Index of a uniformly drawn element, or none when there is none.
[[nodiscard]] std::optional<size_t> GetRandom(size_t count, engine::Random& random);

/// Draws an element that is not the same as the last pick whenever the array holds such an element,
/// and stores the pick as the new last one. With every element the same as the last pick (one element,
/// or all equal), that element is the answer. Throws std::invalid_argument("Array is null or empty.")
/// for an empty array. `same(i)` tells whether element i is the same as the last pick.
template <class Same>
size_t GetRandomUniqueIndex(size_t count, Same same, engine::Random& random) {
    if (count == 0) throw std::invalid_argument("Array is null or empty.");
    std::vector<size_t> other;
    for (size_t i = 0; i < count; ++i)
        if (!same(i)) other.push_back(i);
    if (other.empty()) return *GetRandom(count, random);
    return other[*GetRandom(other.size(), random)];
}

/// Texts compare by value.
inline const std::string& GetRandomUnique(const std::vector<std::string>& array,
                                          std::optional<std::string>& current, engine::Random& random) {
    size_t i = GetRandomUniqueIndex(
        array.size(), [&](size_t k) { return current && array[k] == *current; }, random);
    current = array[i];
    return array[i];
}

/// Records compare by identity.
template <class T>
const T& GetRandomUnique(const std::vector<T>& array, const T*& current, engine::Random& random) {
    size_t i = GetRandomUniqueIndex(
        array.size(), [&](size_t k) { return &array[k] == current; }, random);
    current = &array[i];
    return array[i];
}

/// A product name as a campaign: only the part before the first ":", trimmed, each run of white space
/// one "_" ("Lumiro  Cat : Run" -> "Lumiro_Cat").
[[nodiscard]] std::string ConvertToUnderscoreFormat(std::string_view text);
/// The same with a blank for each run: the short title of a promoted app.
[[nodiscard]] std::string GetShortTitle(std::string_view text);

/// The click address of a creative: the store address, the campaign of `productName`, the creative's
/// file name without folder and extension, and `suffix` ("_banner", "_fullscreen", "_playable").
[[nodiscard]] std::string ConstructClickUrl(std::string_view storeUrl, std::string_view productName,
                                            std::string_view creativeFile, std::string_view suffix);

}  // namespace CrossPromoAdsExtensions

}  // namespace Korrin::VantorelExternals::CrossPromoAds
