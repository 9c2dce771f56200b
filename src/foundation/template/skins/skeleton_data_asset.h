#pragma once

#include <filesystem>
#include <memory>

#include "engine/skeleton/skeleton_data.h"

namespace Lumiro::Skins {

/// A character's skeleton as a shared asset (the cat's, "assets/data/skeletons/cat.skeleton.json"):
/// the file is read on first use and the data kept for every later caller. The skin catalogue takes
/// its part-skin names from it; the season pass keeps one beside its configuration.
class SkeletonDataAsset {
public:
    /// Data read from `file` when first asked for.
    explicit SkeletonDataAsset(std::filesystem::path file) : file(std::move(file)) {}
    /// Data made elsewhere (already loaded, or built in code).
    explicit SkeletonDataAsset(engine::SkeletonDataRef data) : data(std::move(data)), loaded(true) {}

    /// The file it reads; empty for data handed in.
    [[nodiscard]] const std::filesystem::path& File() const { return file; }

    /// The skeleton data, reading the file on the first call. A file that cannot be read or is refused
    /// logs the reason (the file, the place in it) once and gives null, now and on every later call.
    [[nodiscard]] engine::SkeletonDataRef GetSkeletonData() const;

private:
    std::filesystem::path file;
    mutable engine::SkeletonDataRef data;
    mutable bool loaded = false;
};

}  // namespace Lumiro::Skins
