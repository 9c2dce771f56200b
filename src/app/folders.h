#pragma once

#include <filesystem>
#include <string>

namespace app {

/// Where the game reads and writes.
struct Folders {
    std::filesystem::path assets;  ///< Shipped, read only: found beside the program.
    std::filesystem::path data;    ///< Saved progress: $XDG_DATA_HOME/lumiro, or --data-dir.
    std::filesystem::path cache;   ///< Downloads that may be lost: $XDG_CACHE_HOME/lumiro, or DIR/cache.
};

/// The folders for a run; `dataDir` is --data-dir (empty for the XDG folders). Creates the data and
/// cache folders; throws std::runtime_error with one line naming the folder when it cannot, or when the
/// assets are not beside the program.
Folders PrepareFolders(const std::string& dataDir);

}  // namespace app
