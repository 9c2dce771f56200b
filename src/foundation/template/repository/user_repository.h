#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "foundation/kit/storage/repository.h"
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"
#include "foundation/template/repository/currency_accessor.h"
#include "foundation/template/repository/game_level_accessor.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/repository/profile_accessor.h"
#include "foundation/template/repository/shop_items_data_storage_accessor.h"
#include "foundation/template/repository/unlocked_equipment_items_accessor.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// The one way into the saved player data: holds the User record, builds one accessor per part of it
/// and turns every change an accessor reports into a save of the whole file. It receives its record
/// from the user storage service at start-up; before that the accessors do not exist.
class UserRepository final : public Brindle::Repository<User> {
public:
    struct Settings {
        /// The running application's version; a record with another (or none) is stamped with it and
        /// saved at start-up, its contents kept.
        std::string applicationVersion = "0.0.0";
        /// Handed to the season-pass accessor; may be empty.
        std::shared_ptr<const BattlePassConfig> battlePassConfig;
        /// The wall clock in UTC for the daily shop reset (the engine's Time::UtcNow); the system clock
        /// when empty.
        std::function<engine::UtcTime()> utcNow;
    };

    explicit UserRepository(Settings settings) : settings(std::move(settings)) {}

    /// Keeps the record and the save callback, builds the accessors (the shop accessor's daily check may
    /// save), then applies the version rule (which saves a new or older record at once).
    void SetData(std::shared_ptr<User> record, std::function<void()> isDirtyCallback) override;

    /// Restores the record's defaults in place (Version stays) and saves. Accessors stay valid.
    void Reset();

    /// Each accessor; throws std::logic_error before SetData.
    [[nodiscard]] ProfileAccessor& Profile() const { return *Checked(profileAccessor); }
    [[nodiscard]] CurrencyAccessor& Currency() const { return *Checked(currencyAccessor); }
    [[nodiscard]] GameLevelAccessor& GameLevel() const { return *Checked(gameLevelAccessor); }
    [[nodiscard]] PlayerEquippedItemsAccessor& PlayerEquippedItems() const {
        return *Checked(playerEquippedItemsAccessor);
    }
    [[nodiscard]] UnlockedEquipmentItemsAccessor& UnlockedEquipmentItems() const {
        return *Checked(unlockedEquipmentItemsAccessor);
    }
    [[nodiscard]] BattlePassProgressAccessor& BattlePassProgress() const {
        return *Checked(battlePassProgressAccessor);
    }
    [[nodiscard]] ShopItemsDataStorageAccessor& ShopItemsDataStorage() const {
        return *Checked(shopItemsDataStorageAccessor);
    }
    [[nodiscard]] bool HasData() const { return static_cast<bool>(data); }

    /// Analytics events of the player data (name, context): "Player Level Up" with "The player gained a
    /// level N". app/ connects this to the publisher kit's event call.
    engine::Signal<std::string, std::string> OnAnalyticsEvent;

private:
    template <class A>
    static A* Checked(const std::unique_ptr<A>& accessor) {
        if (!accessor) throw std::logic_error("UserRepository used before the user storage service started");
        return accessor.get();
    }

    Settings settings;
    std::unique_ptr<ProfileAccessor> profileAccessor;
    std::unique_ptr<CurrencyAccessor> currencyAccessor;
    std::unique_ptr<GameLevelAccessor> gameLevelAccessor;
    std::unique_ptr<PlayerEquippedItemsAccessor> playerEquippedItemsAccessor;
    std::unique_ptr<UnlockedEquipmentItemsAccessor> unlockedEquipmentItemsAccessor;
    std::unique_ptr<BattlePassProgressAccessor> battlePassProgressAccessor;
    std::unique_ptr<ShopItemsDataStorageAccessor> shopItemsDataStorageAccessor;
};

}  // namespace Corvel::Repository
