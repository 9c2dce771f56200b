#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/signal.h"
#include "engine/storage/io_result.h"

namespace engine {

/// The device's small key-value store: settings and flags that survive restarts and live apart from
/// the saved game (a mute switch, "tutorial finished", counters of a publisher kit). Each key holds an
/// int, a float or a string; reading a key as another type gives the default.
///
/// Changes stay in memory until Save(), which replaces the one JSON file at once (the engine also
/// saves on pause and on quit). A file that cannot be read is moved aside to "NAME.corrupt" (then
/// ".corrupt.1", ...) with a warning, and the store starts empty; the bad file is never overwritten.
///
/// The file: {"int":{"key":1},"float":{"key":0.5},"string":{"key":"text"}}. Main thread only.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    /// Loads `file` now (usually Folders::Data() / FileName). A missing file is an empty store.
    explicit Preferences(std::filesystem::path file);

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Each replaces the key's value, whatever its earlier type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store when it changed since the last save. A failure is logged as an error and
    /// returned; the changes stay in memory for the next try.
    IoResult<> Save();

    /// After each save that had changes to write, with its outcome: the game tells the player when
    /// the disk is full or the folder read-only, and stops telling once a save goes through again.
    Signal<const IoResult<>&> Written;

    [[nodiscard]] bool Unsaved() const { return dirty; }
    [[nodiscard]] size_t Count() const { return values.size(); }
    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    /// Set when a bad file could not be moved aside: saving would destroy it, so Save refuses.
    std::string blockedBy;
};

}  // namespace engine
