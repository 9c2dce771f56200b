/*
 * Connects a button's click to a scene load for as long as the component is enabled. The service
 * comes from Inject or SetSceneService, and a click without a service or scene data does nothing.
 */
#include "menus/widgets/load_scene_button.h"

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/scenes/scene_service.h"

namespace Lumiro::UI {

LoadSceneButton::LoadSceneButton(engine::Button* target, std::shared_ptr<const Brindle::SceneData> data)
    : sceneData(std::move(data)), button(target) {}

void LoadSceneButton::Inject(engine::Resolver& resolver) {
    sceneService = resolver.TryGet<Brindle::SceneService>();
}

void LoadSceneButton::OnEnable() {
    // A button given in the constructor wins over one on the same object.
    if (!button) button = GetObject().Get<engine::Button>();
    if (engine::Button* b = button.Get()) clicked = b->OnClick.Connect(*this, [this] { OnButtonClick(); });
}

void LoadSceneButton::OnButtonClick() {
    if (sceneService && sceneData) sceneService->LoadScene(sceneData);
}

}  // namespace Lumiro::UI
