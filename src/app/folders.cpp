/*
 * Works out the three folders of a run and makes sure the two writable ones exist. The assets are
 * looked for first, so a run without them throws before anything is created on disk. The data and
 * cache folders then come either from the environment or from the one folder the caller names.
 */
#include "app/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// Follows the /proc link to the running binary, so the result does not depend on the working
// directory unless the link cannot be read.
fs::path ProgramFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

fs::path XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A relative value is treated as unset. XDG_DATA_HOME=/srv/d gives /srv/d/lumiro; unset, with
    // HOME=/home/u, it gives /home/u/.local/share/lumiro.
    if (value && *value == '/') return fs::path(value) / "lumiro";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error(fmt::format("neither {} nor HOME is set; pass --data-dir DIR", variable));
    return fs::path(home) / fallback / "lumiro";
}

void Create(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        throw std::runtime_error(
            fmt::format("cannot create the folder {}: {}; pass --data-dir with a writable folder",
                        folder.string(), error ? error.message() : "a file is in the way"));
    }
}

}  // namespace

Folders PrepareFolders(const std::string& dataDir) {
    Folders f;
    fs::path program = ProgramFolder();
    // The first match wins: for a program in /opt/g/bin, /opt/g/bin/assets comes before
    // /opt/g/share/lumiro/assets.
    for (const fs::path& candidate :
         {program / "assets", program.parent_path() / "share" / "lumiro" / "assets"})
        if (fs::is_directory(candidate / "data")) {
            f.assets = candidate;
            break;
        }
    if (f.assets.empty()) {
        throw std::runtime_error(fmt::format(
            "the game's assets are not beside the program in {}; build it with ./play", program.string()));
    }
    if (dataDir.empty()) {
        f.data = XdgFolder("XDG_DATA_HOME", ".local/share");
        f.cache = XdgFolder("XDG_CACHE_HOME", ".cache");
    } else {
        f.data = fs::absolute(dataDir);
        f.cache = f.data / "cache";
    }
    Create(f.data);
    Create(f.cache);
    return f;
}

}  // namespace app
