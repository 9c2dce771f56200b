#pragma once

#include <string>

#include "foundation/template/skins/shop_item_data.h"

namespace Corvel::Repository {
class PlayerEquippedItemsAccessor;
}

namespace Lumiro::Graffiti {

/// One graffiti tag as a catalogue item: the picture the cat sprays on walls.
class GraffitiData final : public Corvel::ShopItemData {
public:
    /// A new item for a picture: a new GUID, free, bought for coins.
    GraffitiData(engine::Random& random, std::string graffitiSprite)
        : ShopItemData(random), GraffitiSprite(std::move(graffitiSprite)) {}
    /// An item as a catalogue file holds it.
    GraffitiData(std::string guid, std::string graffitiSprite, Corvel::ShopItemUnlockType unlockType,
                 float cost)
        : ShopItemData(std::move(guid)), GraffitiSprite(std::move(graffitiSprite)) {
        UnlockType = unlockType;
        Cost = cost;
    }

    /// The tag's picture in the art library ("graffiti/paw": assets/art/graffiti/paw.svg).
    std::string GraffitiSprite;

    /// Whether the player has this tag equipped: the equipped graffiti id equals Guid exactly (case
    /// counts). False for no accessor or no equipped graffiti.
    [[nodiscard]] bool IsEquippedGraffiti(
        const Corvel::Repository::PlayerEquippedItemsAccessor* accessor) const;
};

}  // namespace Lumiro::Graffiti
