#pragma once

#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
}  // namespace engine

namespace Brindle {

/// Pins an interface element over a moving world object (a name tag over a rival): after every frame's
/// updates the element's anchored position becomes the object's position plus `offset`, seen through
/// the camera and placed in the canvas's rectangle measured from its centre. Anchor the element at the
/// centre of a canvas-sized parent.
class UIFollow final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::Object> objectToFollow;     ///< Nothing moves while empty.
        engine::Vec3 offset{0.f};                          ///< World units.
        engine::Handle<engine::Camera> mainCamera;         ///< Unset: the renderer's main camera at start.
        engine::Handle<engine::RectTransform> canvasRect;  ///< Unset: the nearest canvas above, at start.
    };

    UIFollow() = default;
    explicit UIFollow(Settings settings) : settings(std::move(settings)) {}

    void SetFollow(engine::Object* target) { settings.objectToFollow = target; }
    void SetOffset(engine::Vec3 value) { settings.offset = value; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Settings settings;
    engine::Handle<engine::RectTransform> rectTransform;
};

}  // namespace Brindle
