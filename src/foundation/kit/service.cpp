/*
 * Default start and stop steps for a service: each logs its name and finishes without awaiting
 * anything.
 */
#include "foundation/kit/service.h"

#include "engine/core/log.h"

namespace Brindle {

engine::Task<> Service::InitializeAsync() {
    engine::Log::Info("<color=#FFFF00>{}</color> Service Initialized", name);
    co_return;
}

engine::Task<> Service::ShutdownAsync() {
    engine::Log::Info("<color=#FFFF00>{}</color> Service Shutdown", name);
    co_return;
}

}  // namespace Brindle
