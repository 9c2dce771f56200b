/*
 * Builds a character's combined skin by passing its skeleton data to the engine; the single-part
 * overload goes through the list overload.
 */
#include "foundation/utilities/animation/spine_skin_constructor.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace Lumiro::Utilites {

engine::SkinRef SpineSkinConstructor::ConstructSkin(const engine::SkeletonAnimation& skeletonComponent,
                                                    std::string newSkinName,
                                                    std::span<const std::string> skinParts) {
    // The engine:: qualifier is needed, since the bare name would find this class's own overloads.
    return engine::ConstructSkin(skeletonComponent.Data(), std::move(newSkinName), skinParts);
}

engine::SkinRef SpineSkinConstructor::ConstructSkin(const engine::SkeletonAnimation& skeletonComponent,
                                                    std::string newSkinName, const std::string& skinName) {
    // Views the caller's string as a list of one, without copying it.
    return ConstructSkin(skeletonComponent, std::move(newSkinName),
                         std::span<const std::string>(&skinName, 1));
}

}  // namespace Lumiro::Utilites
