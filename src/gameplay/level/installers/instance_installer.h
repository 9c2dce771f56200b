#pragma once

#include "engine/inject/container.h"
#include "engine/inject/installer.h"

namespace Lumiro::Installers {

/// Binds one scene object under its own class (and the listed interfaces): the scene's stopwatch, the
/// rooms' RoomInfo, the menus' views.
///
///     using StatisticsInstaller = InstanceInstaller<Statistics::LevelStopwatch>;
///     context.AddInstaller<StatisticsInstaller>(stopwatch);
template <class T, class... Interfaces>
class InstanceInstaller final : public engine::Installer {
public:
    explicit InstanceInstaller(T& instance) : instance(instance) {}
    void InstallBindings(engine::Container& container) override {
        container.Bind<T>().FromInstance(instance);
        (container.Bind<Interfaces>().FromInstance(instance), ...);
    }

private:
    T& instance;
};

}  // namespace Lumiro::Installers
