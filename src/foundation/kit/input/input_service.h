#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/host/engine.h"
#include "foundation/kit/service.h"

namespace Brindle {

/// A collection of input actions that can be switched on and off as a whole, made from the engine's
/// input or from nothing.
template <class T>
concept Switchable = requires(T& t) {
    t.Enable();
    t.Disable();
};
template <class T>
concept InputActionCollection = Switchable<T> &&
    (std::default_initializable<T> || std::constructible_from<T, engine::Input&>);

/// Owns one action collection for the whole run: made and enabled when the service starts, disabled
/// (and kept) when it stops. A game derives a service for its own collection. Enable and Disable are
/// for after the start. The engine must outlive the service.
template <InputActionCollection T>
class InputService : public Service {
public:
    InputService(engine::Engine& engine, std::string name) : Service(std::move(name)), engine(engine) {}

    engine::Task<> InitializeAsync() override {
        engine::Task<> base = Service::InitializeAsync();
        co_await base;
        if constexpr (std::constructible_from<T, engine::Input&>) {
            inputActions = std::make_unique<T>(engine.GetInput());
        } else {
            inputActions = std::make_unique<T>();
        }
        inputActions->Enable();
        initialized = true;
    }
    engine::Task<> ShutdownAsync() override {
        engine::Task<> base = Service::ShutdownAsync();
        co_await base;
        Actions().Disable();
    }

    void Enable() { Actions().Enable(); }
    void Disable() { Actions().Disable(); }

    /// The collection; std::logic_error before the start.
    [[nodiscard]] T& Actions() const {
        if (!inputActions) throw std::logic_error(Name() + " used before it started");
        return *inputActions;
    }

protected:
    std::unique_ptr<T> inputActions;

private:
    engine::Engine& engine;
};

}  // namespace Brindle
