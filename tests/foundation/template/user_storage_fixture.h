#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "foundation/kit/storage/storage_fixture.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/repository/user_storage_service.h"

namespace Corvel::fixtures {

/// The user storage service and repository over a fresh data folder, on a wall clock that reads
/// 2024-05-01 13:45 UTC unless a test moves it.
class UserStorageFixture : public Brindle::fixtures::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        SetUtc(2024, 5, 1, 13, 45);
    }

    void SetUtc(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
        using namespace std::chrono;
        clock.SetUtc(sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute});
    }

    /// Starts a new service and repository over `folder` (the data folder by default).
    Repository::UserRepository& Start(std::string version = "1.2.3", std::filesystem::path folder = {}) {
        Repository::UserRepository::Settings settings;
        settings.applicationVersion = std::move(version);
        settings.battlePassConfig = battlePassConfig;
        settings.utcNow = [this] { return clock.UtcNow(); };
        repository = std::make_shared<Repository::UserRepository>(std::move(settings));
        service = std::make_shared<UserStorageService>(
            "UserStorageService",
            Brindle::StorageService<Repository::User>::Settings{Brindle::StoreType::Persistent,
                                                                folder.empty() ? data : folder},
            repository);
        Run(service->InitializeAsync());
        return *repository;
    }

    [[nodiscard]] std::filesystem::path File() const { return data / "storage.json"; }

    std::shared_ptr<const BattlePassConfig> battlePassConfig;
    std::shared_ptr<Repository::UserRepository> repository;
    std::shared_ptr<UserStorageService> service;
};

}  // namespace Corvel::fixtures
