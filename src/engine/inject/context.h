#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"

namespace engine {

class World;

/// What the three contexts share: installers, and the container they build from them. The container
/// lives from the build to the end of the context; while it lives it is ticked once a frame, and when
/// it ends its disposables are disposed before it lets go of what it made.
class Context {
public:
    Context() = default;
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Adds an installer, run when the context is built (in the order added).
    template <class T, class... A>
    requires std::derived_from<T, Installer> T& AddInstaller(A&&... arguments) {
        auto installer = std::make_unique<T>(std::forward<A>(arguments)...);
        T& ref = *installer;
        Keep(std::move(installer));
        return ref;
    }
    /// An installer written in place: `context.AddInstaller([&](Container& c) { c.BindInstance(x); });`
    void AddInstaller(std::function<void(Container&)> install);

    [[nodiscard]] bool IsBuilt() const { return container != nullptr; }
    /// The built container; throws std::logic_error before the build.
    [[nodiscard]] Container& GetContainer() const;
    /// Ends the container now: stops its ticks, disposes, drops what it made. Done when the context
    /// ends; contexts below it are ended before it.
    void End();

protected:
    /// Makes the container under `parent`, runs the added installers and then `more`, starts it and
    /// ticks it on `ticked`. A failing installer is logged and the others still run.
    void BuildContainer(Container* parent, std::string name, World* world, Signal<>& ticked,
                        std::span<Installer* const> more = {});

private:
    void Keep(std::unique_ptr<Installer> installer);

    std::vector<std::unique_ptr<Installer>> installers;
    std::unique_ptr<Container> container;
    ScopedConnection tick;
};

}  // namespace engine
