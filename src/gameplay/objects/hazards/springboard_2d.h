#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Traps {

/// A board that flings the cat along a fixed direction: a touch that `touchUtilities` accepts takes the
/// cat's controls away until it touches something again (after the movement's minimum time), pushes it
/// along the right axis of `throwDirectionTransform` by `throwForce`, plays the sound and tilts the
/// board open and shut over `activationDuration`. A touch while the board moves still throws; it just
/// does not restart the tilt. A springboard mirrored by a negative x scale tilts the other way.
class Springboard2D final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::Object> boardTransform;           ///< The part that tilts.
        engine::Handle<engine::Object> throwDirectionTransform;  ///< Its right axis is the throw.
        Lumiro::Utilites::Physics2DTouch touchUtilities{{0.f, -1.f}, 0.6f, 0.f};
        engine::Vec2 boardStartStopZAngle{0.f, 90.f};  ///< Degrees: rest, fully open.
        float activationDuration = 0.4f;               ///< Seconds of the tilt, out and back.
        float throwForce = 25.f;                       ///< Impulse, mass x units per second.
    };
    Springboard2D() = default;
    explicit Springboard2D(Settings settings) : settings(std::move(settings)) {}
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// Starts the board's tilt unless it is running.
    void Activate();
    [[nodiscard]] bool IsActivated() const { return isActivated; }
    [[nodiscard]] int ThrowCount() const { return throwCount; }

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Task<> Animate();
    [[nodiscard]] double Stopwatch() const;

    Settings settings;
    ObjectSound* audioSource = nullptr;
    bool isActivated = false;
    double activationStopwatch = 0.0;  ///< Real seconds at its restart.
    int throwCount = 0;
};

}  // namespace Lumiro::Objects::Traps
