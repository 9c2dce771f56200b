/*
 * Fills in a tag either with a generated identity and the authoring defaults or with values read
 * from the catalogue, and compares its GUID with the player's equipped id.
 */
#include "gameplay/graffiti/graffiti_data.h"

#include "foundation/template/repository/player_equipped_items_accessor.h"

namespace Lumiro::Graffiti {

GraffitiData::GraffitiData(engine::Random& random, std::string sprite)
    : ShopItemData(random), GraffitiSprite(std::move(sprite)) {
    Cost = 0.f;
    UnlockType = Corvel::ShopItemUnlockType::Money;
}

GraffitiData::GraffitiData(std::string guid, std::string sprite, Corvel::ShopItemUnlockType unlockType,
                           float cost)
    : ShopItemData(std::move(guid)), GraffitiSprite(std::move(sprite)) {
    Cost = cost;
    UnlockType = unlockType;
}

bool GraffitiData::IsEquippedGraffiti(const Corvel::Repository::PlayerEquippedItemsAccessor& accessor) const {
    const auto& equipped = accessor.Graffiti();
    // The first test guards the dereference; with nothing equipped the answer is false.
    return equipped && *equipped == Guid;
}

}  // namespace Lumiro::Graffiti
