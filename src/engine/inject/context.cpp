/*
 * Collects installers, runs them against one container and keeps that container ticking on a
 * signal until End. BuildContainer does nothing while a container exists and End does nothing
 * without one, so either can be called again. The installers stay in the list after End.
 */
#include "engine/inject/context.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

class FunctionInstaller final : public Installer {
public:
    explicit FunctionInstaller(std::function<void(Container&)> f) : install(std::move(f)) {}
    void InstallBindings(Container& c) override { install(c); }

private:
    std::function<void(Container&)> install;
};

}  // namespace

Context::~Context() {
    End();
}

void Context::Keep(std::unique_ptr<Installer> installer) {
    if (IsBuilt())
        Log::Warning("An installer was added to {} after it was built: it will not run", container->Name());
    installers.push_back(std::move(installer));
}

void Context::AddInstaller(std::function<void(Container&)> install) {
    Keep(std::make_unique<FunctionInstaller>(std::move(install)));
}

Container& Context::GetContainer() const {
    if (!container) throw std::logic_error("the context's container is used before the context is built");
    return *container;
}

void Context::BuildContainer(Container* parent, std::string name, World* world, Signal<>& ticked,
                             std::span<Installer* const> more) {
    if (container) return;
    container = std::make_unique<Container>(parent, std::move(name));
    container->SetWorld(world);
    auto run = [this](Installer& installer) {
        try {
            installer.InstallBindings(*container);
        } catch (...) {
            // typeid on the reference gives the derived type, so the log names the installer that
            // threw.
            Log::Exception(fmt::format("{} in {}", Demangle(typeid(installer).name()), container->Name()));
        }
    };
    for (size_t i = 0; i < installers.size(); ++i) run(*installers[i]);
    for (Installer* installer : more) run(*installer);
    container->Start();
    // The raw pointer holds because End disconnects this tick before it resets the container.
    tick = ticked.Connect([c = container.get()] { c->Tick(); });
}

void Context::End() {
    if (!container) return;
    // Ticks stop first, so none reaches a container that is being disposed or is gone.
    tick.Disconnect();
    container->Dispose();
    container.reset();
}

}  // namespace engine
