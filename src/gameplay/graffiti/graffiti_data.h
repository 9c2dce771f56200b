#pragma once

#include <string>

#include "foundation/template/skins/shop_item_data.h"

namespace Corvel::Repository {
class PlayerEquippedItemsAccessor;
}

namespace Lumiro::Graffiti {

/// One tag of the graffiti catalogue: its picture (an art name such as "graffiti/paw") and how it is
/// obtained.
class GraffitiData final : public Corvel::ShopItemData {
public:
    /// A new tag of that picture with a new GUID, for coins, free (the authoring step's default).
    GraffitiData(engine::Random& random, std::string sprite);
    /// A tag read from the catalogue file.
    GraffitiData(std::string guid, std::string sprite, Corvel::ShopItemUnlockType unlockType, float cost);

    std::string GraffitiSprite;  ///< Art name of the tag's picture; empty: none.

    /// Whether the player wears this tag: the equipped graffiti's id equals this GUID exactly (case
    /// counts).
    [[nodiscard]] bool IsEquippedGraffiti(
        const Corvel::Repository::PlayerEquippedItemsAccessor& accessor) const;
};

}  // namespace Lumiro::Graffiti
