#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/handle.h"
#include "engine/skeleton/skin.h"

namespace engine {
class SkeletonAnimation;
}

namespace Lumiro::Skins {

class SkinData;

/// A cat's look as one skeleton skin named "Combined_Skin": a body skin, a hat, a face and a body item,
/// merged in that order, so a later part wins where two fill the same slot. It is rebuilt on every
/// change, for the skeleton it was made for, and not shown until the caller hands CombinedSkin() to
/// that skeleton (SkeletonAnimation::ShowSkin). Parts the skeleton does not define are left out.
///
/// Holds the skeleton by a checked handle: once the skeleton is gone, changes keep the last skin.
class CombinedCatSkin {
public:
    static constexpr const char* DefaultSkin = "Skins/Skins_Fox";
    static constexpr const char* DefaultHat = "Hat/Hat_Empty";
    static constexpr const char* DefaultFace = "Face/Face_Empty";
    static constexpr const char* DefaultBody = "Body/Empty";
    static constexpr const char* CombinedSkinName = "Combined_Skin";

    /// The four parts by name; a part not given takes its default. Throws std::invalid_argument
    /// naming "skeletonComponent" when there is no skeleton.
    explicit CombinedCatSkin(engine::SkeletonAnimation* skeletonComponent,
                             std::optional<std::string> skin = {}, std::optional<std::string> hat = {},
                             std::optional<std::string> face = {}, std::optional<std::string> body = {});
    /// The defaults with one catalogue item put in the part of its kind.
    CombinedCatSkin(engine::SkeletonAnimation* skeletonComponent, const SkinData& skinData);
    /// The defaults with each item in turn put in the part of its kind (a later item of a kind wins);
    /// null items are passed over.
    CombinedCatSkin(engine::SkeletonAnimation* skeletonComponent,
                    std::span<const std::shared_ptr<SkinData>> skinsData);

    /// Puts the item's name in the part of its kind and rebuilds. A kind outside the four throws
    /// std::out_of_range and changes nothing.
    void UpdateSkin(const SkinData& skinData);
    /// Replaces each part given, keeps the others, and rebuilds.
    void UpdateSkin(std::optional<std::string> skin, std::optional<std::string> hat = {},
                    std::optional<std::string> face = {}, std::optional<std::string> body = {});

    /// The merged skin (a new object after every change).
    [[nodiscard]] const engine::SkinRef& CombinedSkin() const { return combinedSkin; }
    [[nodiscard]] const std::string& Skin() const { return skin; }
    [[nodiscard]] const std::string& Hat() const { return hat; }
    [[nodiscard]] const std::string& Face() const { return face; }
    [[nodiscard]] const std::string& Body() const { return body; }

private:
    void PutInPart(const SkinData& skinData);
    void ConstructCombinedSkin();

    std::string skin = DefaultSkin;
    std::string hat = DefaultHat;
    std::string face = DefaultFace;
    std::string body = DefaultBody;
    engine::SkinRef combinedSkin;
    engine::Handle<engine::SkeletonAnimation> skeletonComponent;
};

}  // namespace Lumiro::Skins
