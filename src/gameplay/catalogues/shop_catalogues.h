#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Lumiro::Skins {
class SkinDatabase;
}
namespace Lumiro::Graffiti {
class GraffitiDatabase;
}

namespace Corvel {
class BattlePassConfig;
class IReward;
class ShopOffersConfig;
struct ShopItemRewardData;
}  // namespace Corvel

namespace Lumiro::Shop {

/// Everything the shops and the season pass sell or give, read together so that each reward and offer
/// can be checked against the catalogues: the cat's part skins (skins.json), the graffiti tags
/// (graffiti.json), the season pass (battle_pass.json) and the offers (offers.json). Made once by app/
/// and shared read-only for the whole run.
struct ShopCatalogues {
    static constexpr const char* SkinsFile = "skins.json";
    static constexpr const char* GraffitiFile = "graffiti.json";
    static constexpr const char* BattlePassFile = "battle_pass.json";
    static constexpr const char* OffersFile = "offers.json";

    std::shared_ptr<const Lumiro::Skins::SkinDatabase> skins;
    std::shared_ptr<const Lumiro::Graffiti::GraffitiDatabase> graffiti;
    std::shared_ptr<const Corvel::BattlePassConfig> battlePass;  ///< Holds the two catalogues beside it.
    std::shared_ptr<const Corvel::ShopOffersConfig> offers;

    /// Reads the four files of `dataFolder` (assets/data) and checks them (CheckItems). Throws
    /// Corvel::DataError naming the file, the place and the fix.
    static ShopCatalogues Load(const std::filesystem::path& dataFolder);

    /// Throws Corvel::DataError when a season-pass reward or an offer names an item that no catalogue holds:
    /// a skin is found by GUID or by name, a graffiti by GUID or by picture name.
    void CheckItems() const;

    /// The GUIDs of the catalogue items a reward gives, in order: its skin, each skin of its set, or
    /// its graffiti; none for coins and gems, or for a name the catalogues do not hold.
    [[nodiscard]] std::vector<std::string> ItemGuidsOf(const Corvel::IReward& reward) const;
    /// The same for a reward of an offer (its SkinsReward; a graffiti reward there gives nothing).
    [[nodiscard]] std::vector<std::string> ItemGuidsOf(const Corvel::ShopItemRewardData& reward) const;
};

}  // namespace Lumiro::Shop
