#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// What the folders are derived from. FromProcess() reads the environment and the program's path;
/// a test fills one in by hand.
struct FolderEnvironment {
    std::string xdgDataHome;           ///< $XDG_DATA_HOME; ignored unless absolute.
    std::string xdgCacheHome;          ///< $XDG_CACHE_HOME; ignored unless absolute.
    std::string home;                  ///< $HOME, or the user's home from the password database.
    std::filesystem::path executable;  ///< The running program's file.

    static FolderEnvironment FromProcess();
};

/// Where the game keeps its files. Nothing is created here: each writer creates the folders of the
/// file it writes (WriteFileAtomically does), or calls CreateFolder on one of these.
///
///     data        $XDG_DATA_HOME/lumiro (~/.local/share/lumiro): saved game, preferences, logs
///     cache       $XDG_CACHE_HOME/lumiro (~/.cache/lumiro): anything that can be fetched or made again
///     assets      <folder of the program>/assets, read-only
///     recordings  data/Recordings: run recordings made on this machine
///
/// With a data folder given (--data-dir DIR), data is DIR and the cache is DIR/cache, so a test or
/// a playtest keeps everything in one folder of its own.
class Folders {
public:
    static constexpr const char* AppName = "lumiro";

    struct Settings {
        std::filesystem::path
            dataDir;  ///< Replaces the data folder (and puts the cache inside it); empty for XDG.
        std::filesystem::path
            assetsDir;  ///< Replaces the assets folder; empty to find it beside the program.
    };

    explicit Folders(const Settings& settings = {},
                     const FolderEnvironment& environment = FolderEnvironment::FromProcess());

    [[nodiscard]] const std::filesystem::path& Data() const { return data; }
    [[nodiscard]] const std::filesystem::path& Cache() const { return cache; }
    [[nodiscard]] const std::filesystem::path& Assets() const { return assets; }
    [[nodiscard]] std::filesystem::path Recordings() const { return data / "Recordings"; }

private:
    std::filesystem::path data, cache, assets;
};

}  // namespace engine
