/*
 * Completes the base start, sets `initialized`, then lets one more frame pass before finishing.
 */
#include "foundation/template/repository/user_storage_service.h"

namespace Corvel {

engine::Task<> UserStorageService::InitializeAsync() {
    auto start = StorageService::InitializeAsync();
    co_await start;
    initialized = true;
    co_await engine::NextFrame();
}

}  // namespace Corvel
