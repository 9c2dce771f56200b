#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
}

namespace Brindle {

/// Keeps a camera's view equally wide on every screen shape (4:3 to 21:9): when it starts and every
/// frame it sets the camera's half-height to `defaultAspect / aspect`, so the half-width stays
/// `defaultAspect` world units, and works out the vertical field of view that keeps `horizontalFOV`
/// across the screen. The engine's cameras are orthographic, so the angle is only reported
/// (VerticalFOV), for code that projects with it.
class FixedCameraResolution final : public engine::Component {
public:
    struct Settings {
        float horizontalFOV = 120.f;  ///< Degrees across the screen.
        float defaultAspect = 3.f;    ///< Half the view's width in world units.
    };

    FixedCameraResolution() = default;
    explicit FixedCameraResolution(Settings s) : settings(s) {}

    Settings settings;
    /// The camera to drive; whenever it is empty at an update, the camera on this object is taken.
    engine::Handle<engine::Camera> cameraTarget;

    /// Applies the two values to the camera now (does nothing without a camera).
    void UpdateResolution();
    /// Degrees, as of the last update (0 before the first).
    [[nodiscard]] float VerticalFOV() const { return verticalFOV; }

protected:
    void OnStart() override { UpdateResolution(); }
    void OnUpdate() override { UpdateResolution(); }

private:
    float verticalFOV = 0.f;
};

}  // namespace Brindle
