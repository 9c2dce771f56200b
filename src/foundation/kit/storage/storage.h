#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/storage/io_result.h"
#include "engine/tasks/task.h"
#include "engine/tasks/waits.h"

namespace Brindle {

/// Which storage a storage service uses. There is one kind: the JSON file in the data folder.
enum class StoreType { Persistent = 0 };

/// Thrown by a record's reader when the text is JSON but does not match the record: a member of the
/// wrong type, an unknown map key, a number out of range. The load then falls back to the defaults.
struct RecordFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a load went. Anything but Loaded means the caller got a default record.
enum class LoadStatus {
    Loaded,    ///< The file was read into the record.
    Missing,   ///< No file yet (a first start).
    NoRecord,  ///< The file is empty or holds only `null`.
    Damaged,   ///< The file could not be read or is no record; it was moved aside (or saving is off).
};

struct LoadOutcome {
    LoadStatus status = LoadStatus::Missing;
    std::string reason;  ///< Why a damaged file could not be read.
    std::filesystem::path
        keptAs;  ///< Where a damaged file now is ("storage.json.corrupt"); empty if not moved.
};

/// Where a saved record lives. A record type T takes part through two functions found by argument-
/// dependent lookup: `void WriteJson(engine::Json&, const T&)` fills an empty object, and
/// `void ReadJson(const engine::Json&, T&)` reads an object into a default record, throwing
/// RecordFormatError for text that is not such a record.
///
/// Main thread only. Saving is synchronous: the file is whole when Save returns; its task only adds
/// the one-frame wait that callers may await.
class IStorage {
public:
    using Writer = std::function<void(engine::Json&)>;
    using Reader = std::function<void(const engine::Json&)>;

    virtual ~IStorage() = default;

    /// Writes the record now, replacing the stored one whole.
    virtual engine::IoResult<> Write(const Writer& write) = 0;
    /// Reads the stored record now. Never throws: every problem is logged and reported in the outcome.
    virtual LoadOutcome Read(const Reader& read) = 0;

    /// Writes `data` before returning (a failure is logged as an error at once); the task completes one
    /// frame later and, when awaited, throws a failed write as std::runtime_error.
    template <class T>
    engine::Task<> Save(const T& data) {
        auto written = Write([&data](engine::Json& json) { WriteJson(json, data); });
        Written.Raise(written);
        return FinishSave(LogFailure(std::move(written)));
    }

    /// Waits one frame, then reads a record; a missing or bad one gives a default `T`.
    template <class T>
    engine::Task<T> Load() {
        co_await engine::NextFrame();
        T data;
        LoadOutcome outcome = Read([&data](const engine::Json& json) { ReadJson(json, data); });
        lastLoad = outcome;
        if (outcome.status != LoadStatus::Loaded) data = T();
        co_return data;
    }

    /// After each save, with its outcome (a full disk, a read-only folder).
    engine::Signal<const engine::IoResult<>&> Written;

    /// What the last Load found.
    [[nodiscard]] const LoadOutcome& LastLoad() const { return lastLoad; }

private:
    static engine::IoResult<> LogFailure(engine::IoResult<> written);
    static engine::Task<> FinishSave(engine::IoResult<> written);

    LoadOutcome lastLoad;
};

}  // namespace Brindle
