#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/template/battle_pass/rewards.h"
#include "foundation/template/skins/shop_item_data.h"

namespace Corvel {

/// One reward of an offer: coins or gems (RewardValue), or skins by name (SkinsReward, for Skin and
/// SkinSet alike). A Graffiti reward grants nothing here.
struct ShopItemRewardData {
    Corvel::RewardType RewardType = Corvel::RewardType::Money;  // qualified: named after its type
    std::int32_t RewardValue = 0;
    std::vector<std::string> SkinsReward;  ///< Skin names such as "Hat/Cap" (a GUID is taken too).
};

/// One offer of the offers shop: a pack of rewards taken for coins, for gems, for a rewarded ad or for
/// free, once for ever (permanent) or once per UTC day (daily). `guid` is what the saved activation
/// lists hold once it is taken.
struct ShopItem {
    std::string guid;
    std::string title;  ///< Shown on the offer's card ("Daily Gift").
    bool isPermanent = false;
    bool isNoAds = false;                         ///< Taking it turns the no-ads state on.
    bool isNoAdsOnly = false;                     ///< Shows as received while the no-ads state is recorded.
    std::vector<ShopItemRewardData> rewardsPack;  ///< Granted in this order.
    Corvel::ShopItemUnlockType unlockType = Corvel::ShopItemUnlockType::Default;  ///< Default: free.
    float cost = 0.f;  ///< Coins or gems, for Money and Diamonds.

    [[nodiscard]] const std::string& Guid() const { return guid; }
    [[nodiscard]] const std::vector<ShopItemRewardData>& RewardsPack() const { return rewardsPack; }
    [[nodiscard]] Corvel::ShopItemUnlockType ShopItemUnlockType() const { return unlockType; }
    [[nodiscard]] bool IsPermanent() const { return isPermanent; }
    [[nodiscard]] bool IsNoAds() const { return isNoAds; }
    [[nodiscard]] bool IsNoAdsOnly() const { return isNoAdsOnly; }
    [[nodiscard]] float Cost() const { return cost; }
};

}  // namespace Corvel
