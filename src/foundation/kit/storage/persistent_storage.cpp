/*
 * Stores one JSON record in a file and sorts whatever a load finds there into a status. Read
 * narrows step by step: presence, kind of file, bytes, blank text, nesting, syntax, top-level
 * type; only an object that passes them all reaches the caller's reader. From the file kind
 * onwards a failure ends in Damaged, which moves the file away or, if it cannot, fills blockedBy.
 * Write tests blockedBy before anything else, so the protection of an unreadable file depends on
 * Read having run before the first save.
 */
#include "foundation/kit/storage/persistent_storage.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "foundation/kit/extensions/debug_utils.h"

namespace Brindle {
namespace {

/// The longest text logged in full at a load; a save is a few hundred bytes, a damaged file may be anything.
constexpr size_t maxLoggedText = size_t{16} * 1024;

const engine::Color green = engine::Color::Hex(0x00FF00FF);
const engine::Color yellow = engine::Color::Hex(0xFFEB04FF);
const engine::Color grey = engine::Color::Hex(0x808080FF);

/// A red line that counts as a warning: the game goes on, on a fresh record.
void LogRed(std::string_view text) {
    engine::Log::Warning("<color=#FF0000>{}</color>", text);
}

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// Whether brackets outside strings nest deeper than `limit`, which no record does.
bool NestsDeeperThan(std::string_view text, int limit) {
    // Works on text that may not be JSON: both bracket kinds share one depth, and stray closing
    // brackets may take it below zero, since syntax is left to the parser. With a limit of 2, [[[
    // is refused at its third bracket, while [][][] never gets past 1.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it still count as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// Removes temporary files that an interrupted save left beside the file (".storage.json.PID-N.tmp").
void RemoveLeftovers(const std::filesystem::path& file) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, as on a first start.
    std::error_code ec;
    // The dots at both ends keep the match narrow: neither storage.json nor storage.json.corrupt
    // starts with ".storage.json.".
    std::string prefix = "." + file.filename().string() + ".";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".tmp")) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

PersistentStorage::PersistentStorage(const std::filesystem::path& dataFolder)
    : storageName(dataFolder / FileName) {}

engine::IoResult<> PersistentStorage::Write(const Writer& write) {
    if (!blockedBy.empty())
        return engine::IoResult<>::Failure(fmt::format(
            "not saving to {}: {}. Move that file away to save again.", storageName.string(), blockedBy));
    // Starting from an object means that a writer which adds nothing still leaves an object, which
    // Read accepts; a null would count as no record.
    engine::Json json = engine::Json::object();
    write(json);
    return engine::WriteFileAtomically(storageName, engine::DumpJson(json), engine::FileSync::Full);
}

LoadOutcome PersistentStorage::Read(const Reader& read) {
    DebugUtils::Log(fmt::format("Load PersistentStorage: [{}]", storageName.string()), green);

    // Comes before the existence check, so that leftovers of a very first save, which never
    // produced the real file, are removed as well.
    RemoveLeftovers(storageName);
    std::error_code ec;
    // A check that itself fails is not taken for a missing file; the load goes on and lets the
    // read decide.
    if (!std::filesystem::exists(storageName, ec) && !ec) {
        DebugUtils::Log(fmt::format("Storage file does not exist at path: {}", storageName.string()), yellow);
        return {LoadStatus::Missing, {}, {}};
    }
    // Opening a pipe or a device could block for ever: only a plain file is read.
    auto status = std::filesystem::status(storageName, ec);
    // A directory, or a status that could not be had, passes this test and is left to ReadFile.
    if (!ec && status.type() != std::filesystem::file_type::regular &&
        status.type() != std::filesystem::file_type::directory) {
        std::string reason = fmt::format("{} is not a plain file", storageName.string());
        return Damaged("IO Exception while loading data: " + reason, reason);
    }
    auto bytes = engine::ReadFile(storageName);
    if (!bytes) return Damaged("IO Exception while loading data: " + bytes.Error(), bytes.Error());
    const std::string& text = *bytes;
    if (text.size() <= maxLoggedText)
        DebugUtils::Log("Storage: " + text, grey);
    else
        DebugUtils::Log(fmt::format("Storage: {}... ({} bytes)",
                                    std::string_view(text).substr(0, maxLoggedText), text.size()),
                        grey);

    // Has to precede the parser, which rejects empty text and would turn an empty file into a
    // damaged one.
    if (IsBlank(text)) {
        DebugUtils::Log("Storage file is empty: starting with a new record", yellow);
        return {LoadStatus::NoRecord, {}, {}};
    }
    // The limit itself is allowed: 64 open brackets pass, the 65th does not.
    if (NestsDeeperThan(text, MaxNesting)) {
        std::string reason = fmt::format("the text nests deeper than {} levels", MaxNesting);
        return Damaged("JSON Exception while loading data: " + reason, reason);
    }
    engine::JsonError error;
    auto json = engine::ParseJson(text, &error);
    if (!json) return Damaged("JSON Exception while loading data: " + error.Describe(), error.Describe());
    if (json->is_null()) {
        DebugUtils::Log("Storage file holds null: starting with a new record", yellow);
        return {LoadStatus::NoRecord, {}, {}};
    }
    if (!json->is_object()) {
        std::string reason =
            fmt::format("the file holds a JSON {}, not an object", engine::JsonTypeName(*json));
        return Damaged("JSON Exception while loading data: " + reason, reason);
    }
    // The reader may throw with its record half filled; the Damaged status is what makes Load
    // replace it with a fresh one. The std::exception handler must stay last, because it would
    // also catch the two more specific types.
    try {
        read(*json);
    } catch (const RecordFormatError& e) {
        return Damaged(std::string("JSON Exception while loading data: ") + e.what(), e.what());
    } catch (const nlohmann::json::exception& e) {
        return Damaged(std::string("JSON Exception while loading data: ") + e.what(), e.what());
    } catch (const std::exception& e) {
        return Damaged(std::string("Unexpected Exception while loading data: ") + e.what(), e.what());
    }
    return {LoadStatus::Loaded, {}, {}};
}

LoadOutcome PersistentStorage::Damaged(const std::string& logLine, std::string reason) {
    LogRed(logLine);
    LoadOutcome outcome{LoadStatus::Damaged, std::move(reason), {}};
    // The file has to leave this path before the caller carries on with a default record, since
    // the next save writes to the same path.
    auto moved = engine::MoveAside(storageName, CorruptSuffix);
    if (moved) {
        outcome.keptAs = *moved;
        engine::Log::Warning("The save that could not be read is kept as {}; starting with a new record.",
                             moved->string());
    } else {
        // Write takes any non-empty text here as the order to refuse, and keptAs stays empty.
        blockedBy = fmt::format("{} could not be read and could not be moved aside ({})",
                                storageName.string(), moved.Error());
        engine::Log::Error("{}. Saving is off for this run so that the file is not overwritten.", blockedBy);
    }
    return outcome;
}

}  // namespace Brindle
