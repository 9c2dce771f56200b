#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Lumiro::LevelManagement {

/// What a route reads of the level it plays. The level scene answers it (LevelRouteWorld); tests may
/// write their own.
class IRouteWorld {
public:
    struct Cat {
        engine::Vec2 position{0.f};  ///< World units, the body's centre.
        bool grounded = false;
        bool dead = false;
    };

    virtual ~IRouteWorld() = default;
    /// Seconds of scaled game time.
    [[nodiscard]] virtual double Now() const = 0;
    /// The run has started (the countdown is over): a route starts its first step then.
    [[nodiscard]] virtual bool IsRunning() const = 0;
    /// The player's cat, when there is one.
    [[nodiscard]] virtual std::optional<Cat> PlayerCat() const = 0;
    /// Where the named object of the map is now (for a mover, its moving part); nothing when the level
    /// has no active object of that name.
    [[nodiscard]] virtual std::optional<engine::Vec2> ObjectPosition(std::string_view name) const = 0;
};

}  // namespace Lumiro::LevelManagement
