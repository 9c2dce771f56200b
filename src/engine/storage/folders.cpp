/*
 * Works out where the program keeps its files, as absolute paths wherever the system can supply
 * them, and touches nothing on disk. FromProcess gathers the raw inputs; the Folders constructor
 * then chooses by precedence: an explicit setting, then the environment, then a fallback.
 */
#include "engine/storage/folders.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The entry's strings live in the local buffer, so the folder is copied into the returned string
// before that buffer goes. A user without an entry gives a zero return with a null result, hence
// both tests.
std::string HomeFromPasswordDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no limit; then 16384 bytes are used.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "";
}

/// $XDG_... when it is absolute (the standard says to ignore a relative one), else HOME/fallback.
fs::path XdgFolder(const std::string& value, const std::string& home, const char* fallback) {
    if (!value.empty() && fs::path(value).is_absolute()) return value;
    if (!home.empty()) return fs::path(home) / fallback;
    // No home at all (a stripped-down service account): stay out of the way in the temporary folder.
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : temp) / fallback;
}

/// Absolute, without "." or ".." and without a trailing separator.
fs::path Normal(const fs::path& p) {
    std::error_code ec;
    fs::path result = fs::absolute(p, ec);
    if (ec) result = p;
    // Purely textual: "/a/b/../c/" becomes "/a/c/" without following symbolic links, and the next
    // step trims it to "/a/c". The root "/" has no relative part and stays whole.
    result = result.lexically_normal();
    if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
    return result;
}

}  // namespace

FolderEnvironment FolderEnvironment::FromProcess() {
    FolderEnvironment e;
    e.xdgDataHome = Environment("XDG_DATA_HOME");
    e.xdgCacheHome = Environment("XDG_CACHE_HOME");
    e.home = Environment("HOME");
    if (e.home.empty()) e.home = HomeFromPasswordDatabase();
    std::error_code ec;
    e.executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) e.executable.clear();
    return e;
}

Folders::Folders(const Settings& settings, const FolderEnvironment& environment) {
    if (!settings.dataDir.empty()) {
        data = Normal(settings.dataDir);
        cache = data / "cache";
    } else {
        // With home "/home/x" and no usable XDG value this gives "/home/x/.local/share/lumiro".
        data = XdgFolder(environment.xdgDataHome, environment.home, ".local/share") / AppName;
        cache = XdgFolder(environment.xdgCacheHome, environment.home, ".cache") / AppName;
    }
    if (!settings.assetsDir.empty()) {
        assets = Normal(settings.assetsDir);
    } else if (!environment.executable.empty()) {
        assets = environment.executable.parent_path() / "assets";
    } else {
        // Taken from the working directory now, so a later change of directory does not move it.
        assets = Normal("assets");
    }
}

}  // namespace engine
