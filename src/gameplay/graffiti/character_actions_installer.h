#pragma once

#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "gameplay/graffiti/graffiti_factory.h"
#include "gameplay/graffiti/graffiti_mv_controller.h"

namespace Lumiro::Installers {

/// In the level scene's context: the scene's graffiti factory and the controller that joins it to the
/// graffiti button (made when the context starts, disposed with it). The button itself is bound by
/// UIsInstaller.
class CharacterActionsInstaller final : public engine::Installer {
public:
    explicit CharacterActionsInstaller(Graffiti::GraffitiFactory& graffitiNetworkFactory)
        : graffitiNetworkFactory(graffitiNetworkFactory) {}
    void InstallBindings(engine::Container& container) override {
        container.Bind<Graffiti::GraffitiFactory>().FromInstance(graffitiNetworkFactory);
        container.BindInterfacesAndSelfTo<Multiplayer::Graffiti::GraffitiMVController>().AsSingle();
    }

private:
    Graffiti::GraffitiFactory& graffitiNetworkFactory;
};

}  // namespace Lumiro::Installers
