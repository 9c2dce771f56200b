#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/lifetime.h"
#include "foundation/kit/service.h"
#include "foundation/kit/storage/persistent_storage.h"
#include "foundation/kit/storage/repository.h"

namespace Brindle {

/// Loads the saved record at start-up, hands it to its repository and saves the whole record, at once,
/// every time the repository reports a change. There is no batching and no save at shutdown.
///
/// `T` is a record with the WriteJson and ReadJson functions of IStorage. The service and its record
/// live for the whole run.
template <class T>
class StorageService : public Service {
public:
    struct Settings {
        StoreType storeType = StoreType::Persistent;
        std::filesystem::path dataFolder;  ///< The application's data folder (Folders::Data()).
    };

    /// `repsitory` receives the loaded record at the start. A save it asks for after the service is gone
    /// is dropped.
    StorageService(std::string name, Settings settings, std::shared_ptr<Repository<T>> repsitory)
        : Service(std::move(name)), settings(std::move(settings)), repsitory(std::move(repsitory)) {}

    /// Logs the service line, creates the storage, loads the record (one frame), hands it to the
    /// repository with the save as its change callback, then counts as initialized.
    engine::Task<> InitializeAsync() override {
        auto base = Service::InitializeAsync();
        co_await base;
        if (settings.storeType == StoreType::Persistent)
            storage = std::make_unique<PersistentStorage>(settings.dataFolder);
        if (storage)
            storage->Written.Connect(
                [this](const engine::IoResult<>& written) { SaveWritten.Raise(written); });
        auto load = Load();
        co_await load;
        if (repsitory) {
            engine::LifeWatch alive = life.Watch();
            repsitory->SetData(data, [this, alive] {
                if (!alive.Alive()) return;
                auto pending = Save();  // written now; nobody waits for the frame after it
            });
        }
        initialized = true;
    }

    /// The base stop line, then a save. The game never stops its services during a run.
    engine::Task<> ShutdownAsync() override {
        auto base = Service::ShutdownAsync();
        co_await base;
        auto save = Save();
        co_await save;
    }

    /// Writes the record now; the task completes a frame later and throws if the write failed.
    engine::Task<> Save() {
        if (!storage) throw std::logic_error("StorageService::Save before the service has started");
        return storage->Save(*data);
    }

    /// Reads the record (after one frame) into the service's record object.
    engine::Task<> Load() {
        if (!storage) throw std::logic_error("StorageService::Load without a storage");
        auto load = storage->template Load<T>();
        T loaded = co_await load;
        *data = std::move(loaded);
    }

    /// After each save of the record, with its outcome; connect at any time, the storage comes later.
    engine::Signal<const engine::IoResult<>&> SaveWritten;

    /// The record; the same object for the whole run.
    [[nodiscard]] const std::shared_ptr<T>& Data() const { return data; }
    /// The storage; empty before the start.
    [[nodiscard]] IStorage* Storage() const { return storage.get(); }

protected:
    Settings settings;
    std::shared_ptr<Repository<T>> repsitory;
    std::shared_ptr<T> data = std::make_shared<T>();
    std::unique_ptr<IStorage> storage;

private:
    engine::LifeToken life;
};

}  // namespace Brindle
