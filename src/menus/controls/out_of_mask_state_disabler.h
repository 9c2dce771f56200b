#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::UI {

/// Hides an object (a tooltip, an open drop-down) when a finger lands outside all of the given areas
/// while no finger rests inside one. The areas' screen rectangles are taken when it is enabled.
class OutOfMaskStateDisabler final : public engine::Component {
public:
    struct Parts {
        std::vector<engine::Handle<engine::RectTransform>> masks;
        engine::Handle<engine::Object> targetObject;
    };

    explicit OutOfMaskStateDisabler(Parts parts) : parts(std::move(parts)) {}

    [[nodiscard]] const std::vector<engine::Rect>& MaskRects() const { return maskRects; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Parts parts;
    std::vector<engine::Rect> maskRects;
};

}  // namespace Lumiro::UI
