/*
 * Checks when stored shop activations are forgotten as the UTC date changes. The fixture owns the
 * stored part, the clock value and a save counter, and the accessor reaches them through
 * references and callbacks. A test therefore moves `now`, calls CheckDate and reads the outcome
 * from `part` or the accessor. Making an accessor runs the date check as well.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/template/repository/shop_items_data_storage_accessor.h"

namespace Corvel::Repository {
namespace {

using namespace std::chrono;

engine::UtcTime At(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

/// The daily reset on a clock the test moves.
class ShopItems : public testing::Test {
protected:
    ShopItemsDataStorageAccessor Make() {
        return ShopItemsDataStorageAccessor(
            part, [this](ShopItemsDataStorage&) { ++saves; }, [this] { return now; });
    }
    ShopItemsDataStorage part;
    engine::UtcTime now = At(2024, 5, 1, 23, 58);
    int saves = 0;
};

TEST_F(ShopItems, TheDailyListEmptiesOncePerUtcDayAndThePermanentOneNever) {
    auto shop = Make();  // an empty date empties nothing and becomes today
    EXPECT_EQ(part.LastVisitDate, "2024-05-01T00:00:00.0000000Z");
    EXPECT_EQ(saves, 0);
    shop.ActivateShopItem("daily");
    shop.ActivatePermanentShopItem("forever");
    // One save for each activation, whichever list the item goes to.
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(shop.IsActivatedShopItem("daily"));
    EXPECT_TRUE(shop.IsActivatedShopItem("forever"));

    now = At(2024, 5, 1, 23, 59);
    shop.CheckDate();
    EXPECT_EQ(shop.ActivatedShopItems().size(), 1u);
    EXPECT_EQ(saves, 2);

    now = At(2024, 5, 2, 0, 1);  // just past UTC midnight
    shop.CheckDate();
    EXPECT_TRUE(shop.ActivatedShopItems().empty());
    EXPECT_EQ(shop.ActivatedPermanentShopItems(), std::vector<std::string>{"forever"});
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(part.LastVisitDate, "2024-05-02T00:00:00.0000000Z");
}

TEST_F(ShopItems, StoredDatesAreReadAsTheUtcMomentTheyName) {
    part.ActivatedShopItems = {"x"};
    // 23:30 on 1 May at UTC-2 is 01:30 on 2 May UTC: the same UTC day as now.
    part.LastVisitDate = "2024-05-01T23:30:00-02:00";
    now = At(2024, 5, 2, 12);
    // Making the accessor is enough to run the check. Comparing the dates as written, 1 May
    // against 2 May, would empty the list.
    Make();
    EXPECT_EQ(part.ActivatedShopItems.size(), 1u);

    // An unreadable date is treated like an empty one: the list stays and the date becomes today's
    // midnight, without a save.
    part.LastVisitDate = "not a date";
    Make();
    EXPECT_EQ(part.ActivatedShopItems.size(), 1u);
    EXPECT_EQ(part.LastVisitDate, "2024-05-02T00:00:00.0000000Z");
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace Corvel::Repository
