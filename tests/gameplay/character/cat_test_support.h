#pragma once

#include <filesystem>

#include "engine/skeleton/skeleton_json.h"

namespace Lumiro::Character::testing {

/// A file of the game's assets, from the source tree.
inline std::filesystem::path SourceAsset(const char* relative) {
    return std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets" / relative;
}

/// The game's own cat skeleton, read once for all tests.
inline const engine::SkeletonDataRef& CatSkeleton() {
    static const engine::SkeletonDataRef data =
        engine::LoadSkeletonData(SourceAsset("data/skeletons/cat.skeleton.json").string());
    return data;
}

}  // namespace Lumiro::Character::testing
