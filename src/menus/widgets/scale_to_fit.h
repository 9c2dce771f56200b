#pragma once

#include "engine/scene/component.h"

namespace Lumiro::UI {

/// Scales an element of a fixed design size (its sizeDelta) as a whole, keeping its shape, so that it
/// fills its parent's rectangle as far as the nearer pair of edges, no larger than `maxScale`: a
/// picture drawn for one frame that also has to sit in a larger or smaller one. Follows the parent
/// every frame, after the updates (so after an OrientationLayout has moved it); the parent's size is
/// that of the last layout.
class ScaleToFit final : public engine::Component {
public:
    struct Settings {
        float maxScale = 1.f;  ///< Usual values 1 to 3.
        float minScale = 0.2f;
    };

    ScaleToFit() = default;
    explicit ScaleToFit(Settings settings) : settings(settings) {}

    /// Measures the parent and sets the scale now (done on enable and after every frame's updates).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }

private:
    Settings settings;
};

}  // namespace Lumiro::UI
