#pragma once

#include <memory>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Brindle {
class SceneService;
class SceneData;
}  // namespace Brindle

namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro {

/// Leaves the guided level for good: the player level is set to 1, the guide, menu-tutorial and
/// first-level flags are set and saved, and the configured scene (the menu) loads. The menus' scene
/// button calls OnButtonClick on a click.
class SkipGuideButton final : public engine::Component, public engine::Injectable {
public:
    explicit SkipGuideButton(std::shared_ptr<const Brindle::SceneData> sceneData)
        : sceneData(std::move(sceneData)) {}

    void Inject(engine::Resolver& resolver) override;
    void OnButtonClick();

private:
    std::shared_ptr<const Brindle::SceneData> sceneData;
    Brindle::SceneService* sceneService = nullptr;
    Corvel::Repository::UserRepository* userRepository = nullptr;
};

}  // namespace Lumiro
