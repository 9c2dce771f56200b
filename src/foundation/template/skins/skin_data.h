#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/template/skins/shop_item_data.h"

namespace Corvel::Repository {
class PlayerEquippedItemsAccessor;
}

namespace Lumiro::Skins {

/// The kind of a part skin of the cat.
enum class SkinType {
    Skin = 0,  ///< The whole-body look ("Skins/Skins_Fox").
    Body = 1,  ///< Worn on the body ("Body/Empty").
    Hat = 2,
    Face = 3,
};

const char* NameOf(SkinType type);
std::optional<SkinType> ParseSkinType(std::string_view name);

/// One part skin of the cat's skeleton as a catalogue item.
class SkinData final : public Corvel::ShopItemData {
public:
    explicit SkinData(engine::Random& random) : ShopItemData(random) {}
    SkinData(engine::Random& random, std::string skinName, Corvel::ShopItemUnlockType unlockType, float cost,
             Lumiro::Skins::SkinType skinType);
    /// An item as a catalogue file holds it.
    SkinData(std::string guid, std::string skinName, Corvel::ShopItemUnlockType unlockType, float cost,
             Lumiro::Skins::SkinType skinType);

    std::string SkinName;  ///< Full part-skin name in the skeleton: category, "/", name.
    Lumiro::Skins::SkinType SkinType = Lumiro::Skins::SkinType::Skin;  // qualified: named after its type

    /// Whether the player wears this item: one of the equipped names (skin, hat, face, body, graffiti)
    /// equals SkinName exactly, "Empty_Skin" never counting. False for no accessor.
    [[nodiscard]] bool IsDressedSkin(
        const Corvel::Repository::PlayerEquippedItemsAccessor* playerSkinInstance) const;
};

}  // namespace Lumiro::Skins
