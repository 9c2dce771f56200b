/*
 * Builds the accessors over the parts of one User record and routes their change reports to a
 * single save path. SetData hands each accessor its part and the same callback ending in
 * MarkDirty, so it must run before any accessor is requested.
 */
#include "foundation/template/repository/user_repository.h"

#include <stdexcept>

namespace Corvel::Repository {

void UserRepository::SetData(std::shared_ptr<User> record, std::function<void()> isDirtyCallback) {
    if (!record) throw std::invalid_argument("UserRepository::SetData without a record");
    // The base call comes first because it fills `data`, which the next line dereferences.
    Brindle::Repository<User>::SetData(std::move(record), std::move(isDirtyCallback));
    User& user = *data;
    auto changed = [this](auto&) { MarkDirty(); };

    profileAccessor = std::make_unique<ProfileAccessor>(
        user.Profile, changed, [this](const std::string& eventName, const std::string& context) {
            OnAnalyticsEvent.Raise(eventName, context);
        });
    currencyAccessor = std::make_unique<CurrencyAccessor>(user.Currency, changed);
    gameLevelAccessor = std::make_unique<GameLevelAccessor>(user.GameLevels, changed);
    playerEquippedItemsAccessor = std::make_unique<PlayerEquippedItemsAccessor>(user.EquippedItems, changed);
    unlockedEquipmentItemsAccessor =
        std::make_unique<UnlockedEquipmentItemsAccessor>(user.UnlockedEquipmentItems, changed);
    battlePassProgressAccessor = std::make_unique<BattlePassProgressAccessor>(
        user.BattlePassProgress, changed, settings.battlePassConfig);
    shopItemsDataStorageAccessor =
        std::make_unique<ShopItemsDataStorageAccessor>(user.ShopItemsDataStorage, changed, settings.utcNow);

    // An empty optional never equals a string, so a record without a version is stamped too.
    if (user.Version != settings.applicationVersion) {
        user.Version = settings.applicationVersion;
        MarkDirty();
    }
}

void UserRepository::Reset() {
    // Without a record there is nothing to restore or save.
    if (!data) return;
    data->Reset();
    MarkDirty();
}

}  // namespace Corvel::Repository
