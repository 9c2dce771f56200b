/*
 * Handles the result of a finished write: LogFailure reports an error at once, FinishSave throws
 * it a frame later to whoever awaits.
 */
#include "foundation/kit/storage/storage.h"

#include "engine/core/log.h"

namespace Brindle {

engine::IoResult<> IStorage::LogFailure(engine::IoResult<> written) {
    if (!written) engine::Log::Error("Save failed: {}", written.Error());
    return written;
}

engine::Task<> IStorage::FinishSave(engine::IoResult<> written) {
    co_await engine::NextFrame();
    if (!written) throw std::runtime_error("save failed: " + written.Error());
}

}  // namespace Brindle
