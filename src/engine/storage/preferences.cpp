/*
 * Keeps typed key-value pairs in memory and mirrors them to one JSON file with a section per type.
 * The constructor loads the file; the setters then change only the map and mark it dirty, and Save
 * writes the whole map when that mark is set. A file that fails to load is moved aside first, and
 * if even that fails, blockedBy makes each Save with pending changes fail, so the unread data is
 * not overwritten.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

/// Floats are kept as floats, so 0.1f is written "0.1" and reads back to the same value.
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";

// Thrown for JSON that parses but has the wrong shape, so that one catch in Load handles it
// together with the library's parse errors.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing section counts as empty, so a file holding only "int" loads. The empty object is
// static because a reference to it is returned.
const Json& Section(const Json& root, const char* name) {
    static const Json empty = Json::object();
    auto it = root.find(name);
    if (it == root.end()) return empty;
    if (!it->is_object()) throw BadFile(fmt::format("\"{}\" is not an object", name));
    return *it;
}

}  // namespace

Preferences::Preferences(std::filesystem::path f) : file(std::move(f)) {
    Load();
}

void Preferences::Load() {
    std::error_code ec;
    // Only a definite "not there" ends here. When the check itself fails, for example on a folder
    // without access, ReadFile is tried so that its error becomes the reason.
    if (!std::filesystem::exists(file, ec) && !ec) return;

    std::string reason;
    auto bytes = ReadFile(file);
    if (!bytes) {
        reason = bytes.Error();
    } else {
        try {
            Json root = Json::parse(*bytes);
            if (!root.is_object()) throw BadFile("the file is not a JSON object");
            // Filled apart from the member: one bad entry rejects the whole file, and the store
            // then starts empty instead of half loaded. A key present in two sections keeps the
            // later one, in the order int, float, string.
            std::map<std::string, Value, std::less<>> loaded;
            for (const auto& [key, v] : Section(root, IntSection).items()) {
                // Tested at 64 bits before narrowing, so 3000000000 is refused rather than wrapped
                // into a negative int.
                if (!v.is_number_integer() || v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                    v.get<std::int64_t>() > std::numeric_limits<int>::max())
                    throw BadFile(fmt::format("int \"{}\" is not a 32-bit integer", key));
                loaded[key] = static_cast<int>(v.get<std::int64_t>());
            }
            for (const auto& [key, v] : Section(root, FloatSection).items()) {
                // Save writes null for infinity and NaN. Skipping it leaves the key absent after a
                // restart, so GetFloat gives the caller's default.
                if (v.is_null()) continue;  // A value that was not finite.
                if (!v.is_number()) throw BadFile(fmt::format("float \"{}\" is not a number", key));
                loaded[key] = v.get<float>();
            }
            for (const auto& [key, v] : Section(root, StringSection).items()) {
                if (!v.is_string()) throw BadFile(fmt::format("string \"{}\" is not a string", key));
                loaded[key] = v.get<std::string>();
            }
            values = std::move(loaded);
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }

    // Once the bad file is out of the way its name is free, so blockedBy stays empty and the next
    // Save with changes creates a new file.
    auto moved = MoveAside(file, "corrupt");
    if (moved) {
        Log::Warning("Preferences in {} could not be read ({}); kept them as {} and started with none.",
                     file.string(), reason, moved->string());
    } else {
        blockedBy = fmt::format("{} could not be read ({}) nor moved aside ({})", file.string(), reason,
                                moved.Error());
        Log::Warning("Preferences: {}; they will not be saved until it is moved away.", blockedBy);
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // The map's transparent comparison looks up the string_view without building a string. get_if
    // gives null for another type, so a missing key and a mistyped one look alike to the getters.
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
        dirty = true;
    } else if (it->second != value) {
        // Variants differ by type as well as by value: storing 1.0f over the int 1 counts as a
        // change, while storing 1 again leaves the store clean and spares a write.
        it->second = std::move(value);
        dirty = true;
    }
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

void Preferences::DeleteAll() {
    values.clear();
    dirty = true;
}

IoResult<> Preferences::Save() {
    // Nothing is raised here, so listeners hear only of saves that had something to write.
    if (!dirty) return IoResult<>::Success();
    if (!blockedBy.empty()) {
        auto failed = IoResult<>::Failure("preferences not saved: " + blockedBy);
        Log::Error("{}", failed.Error());
        Written.Raise(failed);
        return failed;
    }
    // Each inner pair begins with a string, so the library builds an object with three members,
    // not an array. Sections without keys are still written, as {}.
    Json root = {
        {IntSection, Json::object()}, {FloatSection, Json::object()}, {StringSection, Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            root[IntSection][key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            root[FloatSection][key] = std::isfinite(*f) ? Json(*f) : Json(nullptr);
        else
            root[StringSection][key] = std::get<std::string>(value);
    }
    // Replace broken UTF-8 rather than fail: a key or text from elsewhere must not lose the whole store.
    std::string text = root.dump(-1, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    auto written = WriteFileAtomically(file, text);
    // dirty stays set on this path, so the next Save tries again with the same changes.
    if (!written) {
        Log::Error("Preferences not saved: {}", written.Error());
        Written.Raise(written);
        return written;
    }
    // Cleared before the signal: a listener already sees Unsaved() as false, and a value it sets
    // marks the store dirty again instead of having that mark wiped.
    dirty = false;
    Written.Raise(written);
    return written;
}

}  // namespace engine
