#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Lumiro {

/// Swings back and forth along its own right direction forever (a hint arrow).
class ArrowBounce final : public engine::Component {
public:
    struct Settings {
        float moveDistance = 10.f;  ///< Units of the swing.
        float moveSpeed = 0.5f;     ///< Seconds per leg.
    };

    ArrowBounce() = default;
    explicit ArrowBounce(Settings settings) : settings(settings) {}

protected:
    void OnStart() override;

private:
    Settings settings;
    engine::Vec3 startLocalPosition{0.f};
    engine::Vec2 moveDirection{0.f};
};

}  // namespace Lumiro
