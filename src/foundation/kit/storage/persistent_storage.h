#pragma once

#include <filesystem>
#include <string>

#include "foundation/kit/storage/storage.h"

namespace Brindle {

/// The saved record as one JSON file, "storage.json" in the data folder, rewritten whole on every save.
///
/// Writing is atomic (a crash leaves the old file or the new one) and compact: no white space, members
/// in the record's order, nulls written, floats with a decimal point (0.0, 150.0).
///
/// Reading logs "Load PersistentStorage: [path]" and the file's text. Text that is no record (not JSON,
/// too deeply nested, not an object, or not matching the record) is never overwritten: the file is
/// moved aside to "storage.json.corrupt" (".corrupt.1", ... after that; an earlier copy is never
/// replaced) and the caller starts from the defaults. If even that move fails, saving stays off for
/// the rest of the run so that the bytes survive. An empty file or `null` is no record and no damage.
/// A load also removes the temporary files that saves cut short by a crash left in the folder.
class PersistentStorage final : public IStorage {
public:
    static constexpr const char* FileName = "storage.json";
    static constexpr const char* CorruptSuffix = "corrupt";
    /// Deeper text is refused before it is parsed; the record itself is four levels deep.
    static constexpr int MaxNesting = 64;

    /// `dataFolder` is the application's data folder (Folders::Data()); it is created on the first save.
    explicit PersistentStorage(const std::filesystem::path& dataFolder);

    /// The file's path: the data folder followed by "/storage.json".
    [[nodiscard]] const std::filesystem::path& StorageName() const { return storageName; }

    engine::IoResult<> Write(const Writer& write) override;
    LoadOutcome Read(const Reader& read) override;

    /// Set when a damaged file could not be moved aside: saves are refused with this reason.
    [[nodiscard]] const std::string& BlockedBy() const { return blockedBy; }

private:
    LoadOutcome Damaged(const std::string& logLine, std::string reason);

    std::filesystem::path storageName;
    std::string blockedBy;
};

}  // namespace Brindle
