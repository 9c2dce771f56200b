#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/kit/service.h"

namespace Brindle {

/// The services in start order, and the registry of those started, by exact type.
class ServiceContainer {
public:
    /// The list may name one service twice, or two services of one class: only the first of a type starts.
    explicit ServiceContainer(std::vector<std::shared_ptr<Service>> services)
        : services(std::move(services)) {}

    /// Starts the listed services one after the other, each awaited before the next, and registers each
    /// under its exact type once it has started. A failure ends the start and travels to the caller.
    engine::Task<> InitializeAsync();
    /// Stops every listed entry in order (repeats included), then empties the list and the registry.
    engine::Task<> ShutdownAsync();

    /// The service registered under exactly `T`, or nullptr (a base type finds nothing).
    template <class T>
    [[nodiscard]] T* GetService() const {
        if (!serviceDictionary) return nullptr;
        auto it = serviceDictionary->find(std::type_index(typeid(T)));
        return it == serviceDictionary->end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Service>>& Services() const { return services; }

private:
    std::vector<std::shared_ptr<Service>> services;
    std::optional<std::unordered_map<std::type_index, Service*>> serviceDictionary;
};

}  // namespace Brindle
