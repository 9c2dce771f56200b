#pragma once

#include <optional>

#include "engine/core/math.h"
#include "gameplay/objects/common/death_trigger.h"

namespace Lumiro::Objects::Obstacles {

/// Something a vertical launcher throws: lethal, active while in flight. The launcher hands it its
/// force, activates it with a direction, and, when it does not come back by itself in time, deactivates it.
class LaunchedObject : public Utilities::DeathTrigger {
public:
    [[nodiscard]] bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    [[nodiscard]] float LaunchForce() const { return launchForce; }

    virtual void Initialize(float force) { launchForce = force; }
    virtual void OnActivate(std::optional<engine::Vec2> /*direction*/ = std::nullopt) {}
    virtual void OnDeactivate() {}

protected:
    bool isActive = false;
    float launchForce = 0.f;
};

}  // namespace Lumiro::Objects::Obstacles
