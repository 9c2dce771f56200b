#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace Corvel {

/// How a catalogue item is obtained.
enum class ShopItemUnlockType {
    Money = 0,       ///< Bought for coins.
    Diamonds = 1,    ///< Bought for gems.
    Ad = 2,          ///< Obtained by watching a rewarded ad.
    Battlepass = 3,  ///< A season-pass reward.
    Default = 4,     ///< Owned from the start; never locked.
};

/// "Money", ... as data files write it; and back (exact name only).
const char* NameOf(ShopItemUnlockType type);
std::optional<ShopItemUnlockType> ParseShopItemUnlockType(std::string_view name);

/// Base record of the skin and graffiti catalogues.
class ShopItemData {
public:
    virtual ~ShopItemData() = default;

    std::string Guid;  ///< The item's identifier, as the save file's lists hold it.
    float Cost = 0.f;  ///< Price in the currency of the unlock type.
    ShopItemUnlockType UnlockType = ShopItemUnlockType::Money;

protected:
    /// A new item with a new random GUID.
    explicit ShopItemData(engine::Random& random);
    /// An item read from a catalogue file.
    explicit ShopItemData(std::string guid) : Guid(std::move(guid)) {}
    ShopItemData(const ShopItemData&) = default;
    ShopItemData& operator=(const ShopItemData&) = default;
};

}  // namespace Corvel
