#pragma once

#include "foundation/kit/storage/storage_service.h"
#include "foundation/template/repository/user.h"

namespace Corvel {

/// The storage service of the player's save file: loads "storage.json" into the User record at start-up
/// and hands it to the UserRepository, which saves it on every change.
class UserStorageService final : public Brindle::StorageService<Repository::User> {
public:
    using StorageService::StorageService;

    /// The storage service's start, then one more frame.
    engine::Task<> InitializeAsync() override;
};

}  // namespace Corvel
