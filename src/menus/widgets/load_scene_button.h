#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
}
namespace Brindle {
class SceneData;
class SceneService;
}  // namespace Brindle

namespace Lumiro::UI {

/// A plain interface button that loads a scene. Subclasses that do more on the click do their part and
/// then call this one's OnButtonClick.
class LoadSceneButton : public engine::Component, public engine::Injectable {
public:
    LoadSceneButton() = default;
    LoadSceneButton(engine::Button* button, std::shared_ptr<const Brindle::SceneData> sceneData);

    void Inject(engine::Resolver& resolver) override;
    void SetSceneService(Brindle::SceneService* service) { sceneService = service; }

protected:
    void OnEnable() override;
    void OnDisable() override { clicked.Disconnect(); }
    virtual void OnButtonClick();

private:
    Brindle::SceneService* sceneService = nullptr;
    std::shared_ptr<const Brindle::SceneData> sceneData;
    engine::Handle<engine::Button> button;
    engine::ScopedConnection clicked;
};

}  // namespace Lumiro::UI
