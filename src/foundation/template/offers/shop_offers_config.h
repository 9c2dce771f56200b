#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/template/offers/shop_item.h"

namespace Corvel {

/// The offers of the offers shop, in shop order, as a data file holds them (assets/data/offers.json):
///     {"Offers":[{"guid":"...","title":"Daily Gift","isPermanent":false,"isNoAds":false,
///       "isNoAdsOnly":false,"unlockType":"Default","cost":0,
///       "rewardsPack":[{"RewardType":"Money","RewardValue":100},
///                      {"RewardType":"SkinSet","SkinsReward":["Hat/Cap","Body/Scarf"]}]}]}
class ShopOffersConfig {
public:
    std::vector<ShopItem> Offers;

    /// Reads the offers. Throws DataError naming the file, the offer and the reason for bad JSON, a
    /// missing or repeated GUID, an unknown unlock or reward type, a negative cost, a price without a
    /// currency to pay it in, an empty pack, or a skin reward that names no skin. Whether the named
    /// skins exist is checked against the catalogue afterwards (ShopCatalogues).
    static ShopOffersConfig Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names it in messages.
    static ShopOffersConfig Parse(std::string_view text, std::string_view fileName);

    /// The offer of that GUID, or nullptr.
    [[nodiscard]] const ShopItem* Find(std::string_view guid) const;
};

}  // namespace Corvel
