#pragma once

#include <span>
#include <string>

#include "engine/skeleton/skin.h"

namespace engine {
class SkeletonAnimation;
}

namespace Lumiro::Utilites {

/// Looks of skeleton-animated characters assembled from part skins ("Skins/Skins_Fox", "Hat/Hat_Cap"):
/// the player's cat, the rivals, the menus' previews.
class SpineSkinConstructor {
public:
    /// A new skin named `newSkinName` holding, merged in order, every part that the component's skeleton
    /// data defines; unknown names are skipped. For the same slot and attachment name a later part wins.
    /// The skin is not shown: the caller hands it to SkeletonAnimation::ShowSkin.
    static engine::SkinRef ConstructSkin(const engine::SkeletonAnimation& skeletonComponent,
                                         std::string newSkinName, std::span<const std::string> skinParts);
    /// The same with one part.
    static engine::SkinRef ConstructSkin(const engine::SkeletonAnimation& skeletonComponent,
                                         std::string newSkinName, const std::string& skinName);
};

}  // namespace Lumiro::Utilites
