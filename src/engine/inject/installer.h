#pragma once

namespace engine {

class Container;

/// Declares a group of bindings. A context runs its installers, in the order they were added, when it
/// is built and before anything in it is injected. An installer holds what it binds as settings (the
/// scene's objects it hands over, values); it may also be a component on the context's object.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
