/*
 * Records which shop items were activated and empties the daily list when a new UTC day begins.
 * CheckDate runs at construction and again whenever it is called; no other method looks at the
 * date. The permanent list is never cleared here, and IsActivatedShopItem looks in both.
 */
#include "foundation/template/repository/shop_items_data_storage_accessor.h"

#include <algorithm>

namespace Corvel::Repository {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view guid) {
    return std::find(list.begin(), list.end(), guid) != list.end();
}

}  // namespace

ShopItemsDataStorageAccessor::ShopItemsDataStorageAccessor(
    ShopItemsDataStorage& part, std::function<void(ShopItemsDataStorage&)> onDataChanged, UtcNow now)
    : Accessor(part, std::move(onDataChanged)),
      utcNow(now ? std::move(now) : [] { return engine::UtcTime::clock::now(); }) {
    CheckDate();
}

void ShopItemsDataStorageAccessor::CheckDate() {
    engine::UtcTime today = engine::StartOfDay(utcNow());
    bool newDay = false;
    if (!accessData.LastVisitDate.empty()) {
        auto last = engine::ParseIso8601(accessData.LastVisitDate);
        // Whole days are compared, not elapsed hours: a last visit on May 1 at 23:59 and one on
        // May 2 at 00:01 count as different days. If the stored day is today or later, the list
        // stays.
        newDay = last && today > engine::StartOfDay(*last);
    }
    // The date is stored before the emptied list is saved, so that the save holds both.
    accessData.LastVisitDate = engine::FormatIso8601(today, 7);
    if (newDay) {
        accessData.ActivatedShopItems.clear();
        DataChanged();
    }
}

void ShopItemsDataStorageAccessor::ActivateShopItem(std::string_view guid) {
    accessData.ActivatedShopItems.emplace_back(guid);
    DataChanged();
}

void ShopItemsDataStorageAccessor::ActivatePermanentShopItem(std::string_view guid) {
    accessData.ActivatedPermanentShopItems.emplace_back(guid);
    DataChanged();
}

bool ShopItemsDataStorageAccessor::IsActivatedShopItem(std::string_view guid) const {
    return Contains(accessData.ActivatedShopItems, guid) ||
           Contains(accessData.ActivatedPermanentShopItems, guid);
}

}  // namespace Corvel::Repository
