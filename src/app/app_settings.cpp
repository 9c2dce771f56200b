/*
 * Builds the AppSettings of a run from one or two JSON files. Each file has to parse as an object
 * before it is used; the overlay is then patched into the defaults, and the three strings are read
 * from the merged result. A failure on the way leaves as a SettingsError, so a caller never
 * receives half-filled settings.
 */
#include "app/app_settings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <fmt/format.h>

namespace app {
namespace {

using nlohmann::json;

json ReadObject(const std::filesystem::path& path, std::string_view fix) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SettingsError(fmt::format("cannot read the settings file {}: {}; {}", path.string(),
                                        std::strerror(errno), fix));
    }
    std::stringstream text;
    text << in.rdbuf();
    json document;
    try {
        document = json::parse(text.str());
    } catch (const json::exception& e) {
        // The library's message names the line and column (or the number too large to read); keep only
        // that part.
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw SettingsError(
            fmt::format("the settings file {} is not valid JSON ({}); {}", path.string(), what, fix));
    }
    // The merge relies on this: a patch that is not an object would replace the whole defaults
    // document.
    if (!document.is_object()) {
        throw SettingsError(fmt::format("the settings file {} must hold a JSON object {{...}}, not a {}; {}",
                                        path.string(), document.type_name(), fix));
    }
    return document;
}

std::string ReadString(const json& document, const char* key, const std::filesystem::path& source) {
    auto it = document.find(key);
    // A missing key and an explicit null both read as an empty string.
    if (it == document.end() || it->is_null()) return {};
    if (!it->is_string()) {
        throw SettingsError(
            fmt::format("the settings file {}: \"{}\" must be a string, not a {}; put it in quotes",
                        source.string(), key, it->type_name()));
    }
    return it->get<std::string>();
}

}  // namespace

AppSettings LoadAppSettings(const std::filesystem::path& defaults, const std::filesystem::path& overlay) {
    json merged = ReadObject(defaults, "the game's assets are incomplete: build it again with ./play");
    // Stays an empty object without an overlay, so contains() is false and errors name the
    // defaults file.
    json laid = json::object();
    if (!overlay.empty()) {
        laid = ReadObject(overlay, "fix the file or leave out --settings");
        merged.merge_patch(laid);
    }
    // A wrong value is blamed on the file it came from.
    auto read = [&](const char* key) {
        return ReadString(merged, key, laid.contains(key) ? overlay : defaults);
    };
    AppSettings s;
    s.gameId = read("gameId");
    s.appToken = read("appToken");
    s.configServer = read("configServer");
    s.document = merged.dump();
    return s;
}

}  // namespace app
