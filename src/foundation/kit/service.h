#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace Brindle {

/// A long-lived part of the game (scene loading, storage, sound, ...), configured once and started in
/// the order of the service list before the first real scene. Services live for the whole run.
class Service {
public:
    /// `name` is the service's asset name, as its log lines show it.
    explicit Service(std::string name) : name(std::move(name)) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] bool IsInitialized() const { return initialized; }

    /// Logs "<name> Service Initialized" and completes at once; overrides call it first.
    virtual engine::Task<> InitializeAsync();
    /// Logs "<name> Service Shutdown" and completes at once.
    virtual engine::Task<> ShutdownAsync();

protected:
    /// Set by a concrete service once its own start-up work is done; the base never sets it.
    bool initialized = false;

private:
    std::string name;
};

}  // namespace Brindle
