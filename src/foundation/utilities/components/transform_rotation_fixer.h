#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Lumiro::Utilites {

/// Holds its object's world rotation while the parents turn (a label over a swinging pendulum).
class TransformRotationFixer final : public engine::Component {
public:
    struct Settings {
        engine::Vec3 fixedEulerAngles{0.f};  ///< Degrees; in the plane only z counts.
        bool initializeOnStart = true;       ///< Take the rotation the object has on its first frame.
    };

    TransformRotationFixer() = default;
    explicit TransformRotationFixer(Settings settings) : settings(settings) {}

    Settings settings;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Lumiro::Utilites
