#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/template/skins/skeleton_data_asset.h"
#include "foundation/template/skins/skin_data.h"

namespace engine {
class Random;
}

namespace Lumiro::Skins {

/// The catalogue of the cat's part skins, as a data file holds it (assets/data/skins.json), with each
/// item's GUID, cost and unlock type. Built from the skins of the cat's skeleton by UpdateDatabase (an
/// authoring step that keeps what is there); the game only reads it.
///
/// The file: {"ExcludedSkins":["Dead_Fox"],"Skins":[{"Guid":"...","Cost":0.0,"UnlockType":"Default",
/// "SkinName":"Hat/Hat_Empty","SkinType":"Hat"}, ...]}.
class SkinDatabase {
public:
    using Items = std::vector<std::shared_ptr<SkinData>>;

    /// The cat's skeleton, source of the part-skin names (set by whoever runs the update; not in the file).
    std::shared_ptr<const Lumiro::Skins::SkeletonDataAsset>
        SkeletonDataAsset;                   // qualified: named after its type
    std::vector<std::string> ExcludedSkins;  ///< Skin names never taken in (compared trimmed).
    Items Skins;                             ///< The catalogue, in the order of creation.
    std::map<SkinType, Items> SkinsByType;   ///< The same items by kind, each in catalogue order.

    /// Reads a catalogue file. Throws Corvel::DataError naming the file, the item and the reason for
    /// bad JSON, an unknown unlock type or skin type, a missing or repeated GUID, an empty name or a
    /// negative cost.
    static SkinDatabase Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names it in messages.
    static SkinDatabase Parse(std::string_view text, std::string_view fileName);
    /// The file's text (indented), for the authoring step.
    [[nodiscard]] std::string ToText() const;

    /// Adds an item for each skin of the skeleton data that is new (UpdateDatabase below). Without a
    /// skeleton asset, or when it yields no data, logs a warning and changes nothing.
    void UpdateDatabase(engine::Random& random);
    /// Adds an item for each of these skin names that is new (see the rules in the .cpp), then regroups
    /// and logs the count. New items get GUIDs from `random`.
    void UpdateDatabase(std::span<const std::string> skeletonSkinNames, engine::Random& random);
    /// Empties the catalogue and logs "Database cleared.".
    void ClearDatabase();
    /// Rebuilds SkinsByType from Skins.
    void RecalculateCategories();

    /// The items of a kind; empty when it has none.
    [[nodiscard]] std::span<const std::shared_ptr<SkinData>> GetSkinsByType(SkinType type) const;
    [[nodiscard]] const Items& GetAllSkins() const { return Skins; }
    /// The first item of that name, ignoring ASCII case; nullptr when none.
    [[nodiscard]] std::shared_ptr<SkinData> GetSkinByName(std::string_view name) const;
    /// The first item of that GUID, ignoring ASCII case; nullptr when none.
    [[nodiscard]] std::shared_ptr<SkinData> GetSkinByGuid(std::string_view guid) const;
    /// The item a reward or offer names: by GUID first, then by SkinName (both ignoring ASCII case);
    /// nullptr when neither matches. Whatever the reward names, the item's own GUID is what unlocks it.
    [[nodiscard]] std::shared_ptr<SkinData> FindSkin(std::string_view guidOrName) const;
};

}  // namespace Lumiro::Skins
