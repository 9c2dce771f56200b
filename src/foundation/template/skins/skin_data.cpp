/*
 * Maps part-skin kinds to and from text, builds catalogue items, and tests whether an item is
 * among the names a player has equipped.
 */
#include "foundation/template/skins/skin_data.h"

#include "foundation/template/repository/player_equipped_items_accessor.h"

namespace Lumiro::Skins {
namespace {

// Indexed by the value of SkinType, so both lists must keep the same order.
constexpr const char* skinTypeNames[] = {"Skin", "Body", "Hat", "Face"};

}  // namespace

const char* NameOf(SkinType type) {
    auto index = static_cast<size_t>(type);
    return index < std::size(skinTypeNames) ? skinTypeNames[index] : "?";
}

std::optional<SkinType> ParseSkinType(std::string_view name) {
    for (size_t i = 0; i < std::size(skinTypeNames); ++i)
        if (name == skinTypeNames[i]) return static_cast<SkinType>(i);
    return std::nullopt;
}

SkinData::SkinData(engine::Random& random, std::string skinName, Corvel::ShopItemUnlockType unlockType,
                   float cost, Lumiro::Skins::SkinType skinType)
    : ShopItemData(random), SkinName(std::move(skinName)), SkinType(skinType) {
    // The base constructors settle only the GUID, so these inherited fields are assigned here.
    UnlockType = unlockType;
    Cost = cost;
}

SkinData::SkinData(std::string guid, std::string skinName, Corvel::ShopItemUnlockType unlockType, float cost,
                   Lumiro::Skins::SkinType skinType)
    : ShopItemData(std::move(guid)), SkinName(std::move(skinName)), SkinType(skinType) {
    UnlockType = unlockType;
    Cost = cost;
}

bool SkinData::IsDressedSkin(
    const Corvel::Repository::PlayerEquippedItemsAccessor* playerSkinInstance) const {
    if (!playerSkinInstance) return false;
    const auto& graffiti = playerSkinInstance->Graffiti();
    // Graffiti is optional, so a null pointer stands for none; the names themselves are not
    // copied.
    const std::string* worn[] = {&playerSkinInstance->Skin(), &playerSkinInstance->Hat(),
                                 &playerSkinInstance->Face(), &playerSkinInstance->Body(),
                                 graffiti ? &*graffiti : nullptr};
    for (const std::string* name : worn) {
        // Skips missing graffiti and empty names, so an item whose SkinName is still empty never
        // matches an unfilled slot.
        if (!name || name->empty()) continue;
        if (*name == SkinName && *name != "Empty_Skin") return true;
    }
    return false;
}

}  // namespace Lumiro::Skins
