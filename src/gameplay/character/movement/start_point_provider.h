#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Lumiro::Character {

/// Where the current level starts the cat: the position of its start checkpoint. The level's switcher
/// provides it; without one the cat starts where it was spawned.
class IStartPointProvider {
public:
    virtual ~IStartPointProvider() = default;
    /// World position, or nothing while no level is loaded.
    [[nodiscard]] virtual std::optional<engine::Vec2> StartCheckpointPosition() const = 0;
};

}  // namespace Lumiro::Character
