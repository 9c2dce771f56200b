/*
 * Starts and stops the listed services strictly one at a time. The registry, keyed by run-time
 * class, also records which types have started.
 */
#include "foundation/kit/service_container.h"

namespace Brindle {

engine::Task<> ServiceContainer::InitializeAsync() {
    if (!serviceDictionary) serviceDictionary.emplace();
    for (size_t i = 0; i < services.size(); ++i) {
        std::shared_ptr<Service> service = services[i];
        if (!service) continue;
        const Service& instance = *service;
        std::type_index type(typeid(instance));
        if (serviceDictionary->contains(type)) continue;
        engine::Task<> start = service->InitializeAsync();
        co_await start;
        // Registered only after the await, so a service whose start throws stays unregistered, and
        // another call skips those already started and tries it again.
        serviceDictionary->emplace(type, service.get());
    }
}

engine::Task<> ServiceContainer::ShutdownAsync() {
    for (size_t i = 0; i < services.size(); ++i) {
        std::shared_ptr<Service> service = services[i];
        if (!service) continue;
        engine::Task<> stop = service->ShutdownAsync();
        co_await stop;
    }
    services.clear();
    serviceDictionary.emplace();
}

}  // namespace Brindle
