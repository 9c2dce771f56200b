/*
 * Loads skeleton data on demand and remembers the outcome, a failed load included.
 */
#include "foundation/template/skins/skeleton_data_asset.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_json.h"

namespace Lumiro::Skins {

engine::SkeletonDataRef SkeletonDataAsset::GetSkeletonData() const {
    if (loaded) return data;
    // Set before the read, so a load that throws is not tried again.
    loaded = true;
    if (file.empty()) return nullptr;
    try {
        data = engine::LoadSkeletonData(file.string());
    } catch (const std::exception& e) {
        engine::Log::Error("Skeleton data not loaded: {}", e.what());  // names the file and the place
    }
    return data;
}

}  // namespace Lumiro::Skins
