#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/kit/storage/accessor.h"
#include "foundation/template/repository/user.h"
#include "foundation/template/skins/combined_cat_skin.h"

namespace Lumiro::Skins {
class SkinData;
}

namespace Corvel::Repository {

/// The four part-skin names of the player's cat, in the order a combined skin is built from them.
struct PlayerSkinParts {
    std::string skin;
    std::string hat;
    std::string face;
    std::string body;
};

/// What the cat wears. Every write stores (even an equal value) and saves.
class PlayerEquippedItemsAccessor final : public Brindle::Accessor<PlayerEquippedItems> {
public:
    using Accessor::Accessor;

    [[nodiscard]] const std::string& Skin() const { return accessData.Skin; }
    [[nodiscard]] const std::string& Hat() const { return accessData.Hat; }
    [[nodiscard]] const std::string& Face() const { return accessData.Face; }
    [[nodiscard]] const std::string& Body() const { return accessData.Body; }
    [[nodiscard]] const std::optional<std::string>& Graffiti() const { return accessData.Graffiti; }

    void SetSkin(std::string_view value);
    void SetHat(std::string_view value);
    void SetFace(std::string_view value);
    void SetBody(std::string_view value);
    void SetGraffiti(std::optional<std::string> value);

    /// Writes the skin's name into the part of its type. A type outside the four throws
    /// std::out_of_range and stores nothing.
    void SetNewSkin(const Lumiro::Skins::SkinData& skin);

    /// The four names the player's combined cat skin is built from (skin, hat, face, body); the
    /// graffiti is not part of it.
    [[nodiscard]] PlayerSkinParts GetPlayerSkinParts() const;
    /// The player's look for this skeleton, built from those four names (not shown yet: hand its
    /// CombinedSkin to the skeleton). Throws std::invalid_argument for a null skeleton.
    [[nodiscard]] Lumiro::Skins::CombinedCatSkin GetPlayerSkin(engine::SkeletonAnimation* component) const;
};

}  // namespace Corvel::Repository
