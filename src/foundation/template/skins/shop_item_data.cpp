/*
 * Converts unlock types to and from the words data files use, and gives a new catalogue item its
 * GUID.
 */
#include "foundation/template/skins/shop_item_data.h"

#include "engine/core/guid.h"

namespace Corvel {
namespace {

// Indexed by enum value, so the order must follow ShopItemUnlockType: Ad is 2 and selects the
// third entry.
constexpr const char* unlockTypeNames[] = {"Money", "Diamonds", "Ad", "Battlepass", "Default"};

}  // namespace

const char* NameOf(ShopItemUnlockType type) {
    auto index = static_cast<size_t>(type);
    return index < std::size(unlockTypeNames) ? unlockTypeNames[index] : "?";
}

std::optional<ShopItemUnlockType> ParseShopItemUnlockType(std::string_view name) {
    for (size_t i = 0; i < std::size(unlockTypeNames); ++i)
        if (name == unlockTypeNames[i]) return static_cast<ShopItemUnlockType>(i);
    return std::nullopt;
}

ShopItemData::ShopItemData(engine::Random& random) : Guid(engine::NewGuidText(random)) {}

}  // namespace Corvel
