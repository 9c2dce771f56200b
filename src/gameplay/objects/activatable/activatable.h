#pragma once

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// Something that runs in cycles and that an activator can fire: a barrier, spikes, a launcher, or a
/// group of them.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    /// Runs one cycle now.
    virtual void Activate() = 0;
    /// Seconds of its cycle.
    [[nodiscard]] virtual float GetActivationInterval() const = 0;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
