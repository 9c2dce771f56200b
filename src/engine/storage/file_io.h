#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/io_result.h"

namespace engine {

/// How far WriteFileAtomically waits for the disk.
enum class FileSync {
    Full,        ///< The new file survives a power cut once the call returns: for saved data.
    RenameOnly,  ///< Whole after a crash of the program, not of the machine; much cheaper, for files
                 ///< rewritten very often (a log written after every message).
};

/// Replaces `path` with `bytes` so that a crash or a full disk leaves either the old file or the new
/// one, never a mix: the bytes go to a temporary file in the same folder, which is flushed to the disk,
/// renamed over `path`, and the folder is flushed too. Missing folders are created. A replaced file
/// keeps its permissions. On failure the old file is untouched and the temporary file is removed.
/// Every writer of saved data goes through this one function.
IoResult<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               FileSync sync = FileSync::Full);

/// The whole file. A missing file fails with std::errc::no_such_file_or_directory as its Code().
IoResult<std::string> ReadFile(const std::filesystem::path& path);

/// Renames `path` to "NAME.SUFFIX", or, when that exists, to the first free of "NAME.SUFFIX.1",
/// "NAME.SUFFIX.2", ...; an earlier file is never replaced. Returns the new path. Used to keep a file
/// that could not be read ("storage.json.corrupt") instead of overwriting it.
IoResult<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

/// Creates `folder` and its parents when missing; returns it.
IoResult<std::filesystem::path> CreateFolder(const std::filesystem::path& folder);

}  // namespace engine
