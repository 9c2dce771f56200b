#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Objects::Obstacles::Utilities {

/// Makes a visual object (not a child of the mover) follow an object that physics moves, smoothly
/// between physics steps: it records the mover's pose every step and, after each frame's updates, puts
/// itself between the last two poses (Interpolate, a step behind), ahead along the last step's motion
/// (Extrapolate), or right on the mover (None). A jump of more than one unit in a step is a teleport:
/// the visual snaps instead of sliding across.
class FixedUpdateRenderInterpolator final : public engine::Component {
public:
    enum class SpriteInterpolation : int { None = 0, Interpolate = 1, Extrapolate = 2 };
    struct Settings {
        engine::Handle<engine::Object> actualMover;
        SpriteInterpolation spriteInterpolation = SpriteInterpolation::None;
    };
    FixedUpdateRenderInterpolator() = default;
    explicit FixedUpdateRenderInterpolator(Settings settings) : settings(std::move(settings)) {}

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    void Record();

    Settings settings;
    engine::Vec3 lastFixedUpdatePosition{0.f};
    engine::Vec3 currentFixedUpdatePosition{0.f};
    engine::Vec3 lastDisplacement{0.f};
    float lastFixedUpdateRotation = 0.f;  ///< Degrees (a turn about z is all a 2D rotation is).
    float currentFixedUpdateRotation = 0.f;
    float lastRotation = 0.f;  ///< The last step's turn.
};

}  // namespace Lumiro::Objects::Obstacles::Utilities
