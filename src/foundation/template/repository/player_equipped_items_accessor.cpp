/*
 * Writes the names of the worn items into the record and builds the player's look from them. Each
 * setter stores its one field and then calls DataChanged; SetNewSkin picks the setter by skin
 * type, so it saves exactly once through it. The two getters at the end pass on the same four
 * names in the same order.
 */
#include "foundation/template/repository/player_equipped_items_accessor.h"

#include <fmt/format.h>
#include <stdexcept>

#include "foundation/template/skins/skin_data.h"

namespace Corvel::Repository {

void PlayerEquippedItemsAccessor::SetSkin(std::string_view value) {
    accessData.Skin = value;
    DataChanged();
}

void PlayerEquippedItemsAccessor::SetHat(std::string_view value) {
    accessData.Hat = value;
    DataChanged();
}

void PlayerEquippedItemsAccessor::SetFace(std::string_view value) {
    accessData.Face = value;
    DataChanged();
}

void PlayerEquippedItemsAccessor::SetBody(std::string_view value) {
    accessData.Body = value;
    DataChanged();
}

// Null is a legal value here and is stored as no graffiti, which differs from an empty string.
void PlayerEquippedItemsAccessor::SetGraffiti(std::optional<std::string> value) {
    accessData.Graffiti = std::move(value);
    DataChanged();
}

void PlayerEquippedItemsAccessor::SetNewSkin(const Lumiro::Skins::SkinData& skin) {
    using Lumiro::Skins::SkinType;
    // Each case returns, so the throw below is reached only by a value outside the four. A new
    // skin type needs its own case here, or equipping it throws.
    switch (skin.SkinType) {
        case SkinType::Skin:
            SetSkin(skin.SkinName);
            return;
        case SkinType::Body:
            SetBody(skin.SkinName);
            return;
        case SkinType::Hat:
            SetHat(skin.SkinName);
            return;
        case SkinType::Face:
            SetFace(skin.SkinName);
            return;
    }
    throw std::out_of_range(fmt::format("SetNewSkin: skin type {} of \"{}\" is none of Skin, Body, Hat, Face",
                                        static_cast<int>(skin.SkinType), skin.SkinName));
}

// Filled by position, so the order has to match the fields of PlayerSkinParts: all four are
// strings, and a swap would compile unnoticed. The result is a copy that later writes do not
// change.
PlayerSkinParts PlayerEquippedItemsAccessor::GetPlayerSkinParts() const {
    return {accessData.Skin, accessData.Hat, accessData.Face, accessData.Body};
}

Lumiro::Skins::CombinedCatSkin PlayerEquippedItemsAccessor::GetPlayerSkin(
    engine::SkeletonAnimation* component) const {
    return Lumiro::Skins::CombinedCatSkin(component, accessData.Skin, accessData.Hat, accessData.Face,
                                          accessData.Body);
}

}  // namespace Corvel::Repository
