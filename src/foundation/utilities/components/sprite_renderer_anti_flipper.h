#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class SpriteRenderer;
}

namespace Lumiro::Utilites {

/// Each time it is enabled, flips the listed sprites horizontally when its object's local x scale is 0
/// or less, and unflips them otherwise; between enables it does nothing.
class SpriteRendererAntiFlipper final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> flippingSpriteRenderers;

protected:
    void OnEnable() override;
};

}  // namespace Lumiro::Utilites
