#pragma once

#include "engine/core/math.h"
#include "gameplay/objects/common/death_trigger.h"

namespace Lumiro::Objects::Obstacles {

/// A surface that kills only from one side: a collision kills the player when one of its contact
/// normals lies within `contactThreshold` degrees of `validDirection` (the normal points from the cat
/// into the lava, so (0, -1) is "landed on top"). Triggers kill as any DeathTrigger.
class Lava final : public Utilities::DeathTrigger {
public:
    struct Settings {
        engine::Vec3 validDirection{0.f, -1.f, 0.f};
        float contactThreshold = 0.f;  ///< Degrees; usually 45 to 60 in a level.
    };
    Lava() = default;
    explicit Lava(Settings settings) : settings(settings) {}
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// The unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
    static float Angle(engine::Vec3 from, engine::Vec3 to);

protected:
    void HandleCollisionEnter(const engine::Collision& collision) override;

private:
    Settings settings;
};

}  // namespace Lumiro::Objects::Obstacles
