#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

/// A window or surface size in pixels.
struct Size {
    int width = 1280;
    int height = 720;
};

/// The player's program options (lumiro --help lists them).
struct Options {
    std::string dataDir;       ///< Empty: the XDG folders. Otherwise data here and the cache in DIR/cache.
    std::string settingsFile;  ///< Empty: only the shipped settings. Otherwise laid over them.
    std::optional<Size> size;  ///< Window size; unset: 1280 x 720.
    bool fullscreen = false;
    bool developer = false;  ///< Developer menus and cheats.
};

/// What parsing gave: options to run with, or an exit code with the text to print first (help and
/// version to stdout; an error as one line to stderr).
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
    std::string out;
    std::string error;
};

/// Parses the command line. Never throws: a bad option yields exit code 2 and a one-line message that
/// names the option and points at --help.
ParsedOptions ParseOptions(int argc, const char* const* argv);

/// "1280x720" (also with 'X'); nullopt for anything else or a size outside 160x90 .. 8192x8192.
std::optional<Size> ParseSize(std::string_view text);

/// The program's version, as --version prints it.
std::string_view Version();

}  // namespace app
