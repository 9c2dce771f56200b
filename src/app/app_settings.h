#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace app {

/// A settings file that cannot be used; the message is one line naming the file, the place and the fix.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings of a build: who the game is to its services and where they are. Shipped defaults
/// live in assets/data/settings.json (all empty: a build with no configServer makes no request at all);
/// --settings lays another file over them.
struct AppSettings {
    std::string gameId;
    std::string appToken;
    std::string configServer;  ///< Base address of the remote configuration; empty: none is fetched.
    /// The whole merged document as JSON text, for the services that read keys of their own.
    std::string document = "{}";
};

/// Reads `defaults`, then lays `overlay` over it key by key (nested objects merge, null removes a
/// key); an empty `overlay` path means none. Throws SettingsError.
AppSettings LoadAppSettings(const std::filesystem::path& defaults, const std::filesystem::path& overlay);

}  // namespace app
