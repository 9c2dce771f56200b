#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/kit/storage/accessor.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// The shop items activated today and for good, and the daily reset of the first list.
class ShopItemsDataStorageAccessor final : public Brindle::Accessor<ShopItemsDataStorage> {
public:
    using UtcNow = std::function<engine::UtcTime()>;

    /// What the permanent list holds once the player has been granted play without ads (menus write
    /// it with ActivatePermanentShopItem and ask IsActivatedShopItem).
    static constexpr const char* NoAdsItem = "no_ads";

    /// Runs CheckDate at once. `utcNow` is the wall clock (Time::UtcNow of the engine).
    ShopItemsDataStorageAccessor(ShopItemsDataStorage& part,
                                 std::function<void(ShopItemsDataStorage&)> onDataChanged, UtcNow utcNow);

    /// The daily reset: when the stored date reads as a date on an earlier UTC day, empties the daily
    /// list and saves. Then stores today's UTC midnight ("2024-05-01T00:00:00.0000000Z") without saving;
    /// an unreadable date changes nothing else.
    void CheckDate();

    [[nodiscard]] const std::vector<std::string>& ActivatedShopItems() const {
        return accessData.ActivatedShopItems;
    }
    [[nodiscard]] const std::vector<std::string>& ActivatedPermanentShopItems() const {
        return accessData.ActivatedPermanentShopItems;
    }
    /// Appends (no duplicate check) and saves.
    void ActivateShopItem(std::string_view guid);
    void ActivatePermanentShopItem(std::string_view guid);
    /// Whether the GUID is in the daily or the permanent list.
    [[nodiscard]] bool IsActivatedShopItem(std::string_view guid) const;

private:
    UtcNow utcNow;
};

}  // namespace Corvel::Repository
