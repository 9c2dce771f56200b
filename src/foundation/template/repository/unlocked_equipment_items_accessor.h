#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/storage/accessor.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// The catalogue items the player has unlocked, by GUID.
class UnlockedEquipmentItemsAccessor final : public Brindle::Accessor<UnlockedEquipmentItems> {
public:
    using Accessor::Accessor;

    /// The live list.
    [[nodiscard]] const std::vector<std::string>& UnlockedItems() const { return accessData.UnlockedItems; }
    /// Appends the GUID (without looking for it first) and saves.
    void UnlockShopItem(std::string_view guid);
    /// Whether the list lacks the GUID (exact comparison).
    [[nodiscard]] bool IsLockedShopItem(std::string_view guid) const;
};

}  // namespace Corvel::Repository
