/*
 * Appends unlocked GUIDs to the saved list and answers whether one is missing from it.
 */
#include "foundation/template/repository/unlocked_equipment_items_accessor.h"

#include <algorithm>

namespace Corvel::Repository {

void UnlockedEquipmentItemsAccessor::UnlockShopItem(std::string_view guid) {
    accessData.UnlockedItems.emplace_back(guid);
    DataChanged();
}

// Scans the whole list at worst; a GUID stored twice gives the same answer as one stored once.
bool UnlockedEquipmentItemsAccessor::IsLockedShopItem(std::string_view guid) const {
    return std::find(accessData.UnlockedItems.begin(), accessData.UnlockedItems.end(), guid) ==
           accessData.UnlockedItems.end();
}

}  // namespace Corvel::Repository
