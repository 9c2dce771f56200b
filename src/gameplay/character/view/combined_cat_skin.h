#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/skeleton/skeleton_data.h"
#include "gameplay/rivals/profiles/cat_skin_parts.h"

namespace Lumiro::Skins {

class SkinData;

/// One look of the cat: a body skin, a hat, a face and a body item of the skeleton's part skins, merged
/// in that order into one skin named "Combined_Skin" (a later part wins where two fill the same
/// attachment; names the skeleton lacks are skipped). Rebuilt on every change; the skin is a new object
/// each time, so a skeleton showing the old one keeps it until it is shown the new one.
class CombinedCatSkin {
public:
    static constexpr const char* SkinName = "Combined_Skin";

    /// The four parts; an empty name takes its default ("Skins/Skins_Fox", "Hat/Hat_Empty",
    /// "Face/Face_Empty", "Body/Empty"). Throws std::invalid_argument naming "skeletonData" without data.
    explicit CombinedCatSkin(engine::SkeletonDataRef skeletonData, const CatSkinParts& parts = {});
    /// The defaults with one catalogue item put on.
    CombinedCatSkin(engine::SkeletonDataRef skeletonData, const SkinData& item);
    /// The defaults with each item put on in order (a later item of the same kind wins).
    CombinedCatSkin(engine::SkeletonDataRef skeletonData, std::span<const std::shared_ptr<SkinData>> items);

    /// Puts the item's part on in the place of its kind and rebuilds.
    void UpdateSkin(const SkinData& item);
    /// Replaces each part that is given, keeps the others, rebuilds.
    void UpdateSkin(const std::optional<std::string>& skin, const std::optional<std::string>& hat,
                    const std::optional<std::string>& face, const std::optional<std::string>& body);

    [[nodiscard]] const engine::SkinRef& CombinedSkin() const { return combinedSkin; }
    [[nodiscard]] const CatSkinParts& Parts() const { return parts; }

private:
    void Put(const SkinData& item);
    void ConstructCombinedSkin();

    CatSkinParts parts;
    engine::SkinRef combinedSkin;
    engine::SkeletonDataRef skeletonData;
};

}  // namespace Lumiro::Skins
