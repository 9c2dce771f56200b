#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "gameplay/objects/falling/hinge_motor_controller.h"

namespace Lumiro::Room {
class ICheckpointEvents;
}

namespace Lumiro::Objects::Obstacles {

class FallingObject;

/// The rope of a falling object: swings it as a pendulum, cuts it loose when its trigger says so
/// (DetachObject: the rope stops and goes back to rest while the object drops), and at every
/// checkpoint load hangs it back where it was, whole, solid and visible, moving as it moved just before.
class FallingObjectController final : public HingeMotorController, public engine::Injectable {
public:
    struct ControllerSettings {
        Settings pendulum;
        bool isDetachable = true;
    };
    FallingObjectController() = default;
    explicit FallingObjectController(ControllerSettings s)
        : HingeMotorController(s.pendulum), isDetachable(s.isDetachable) {}

    void Inject(engine::Resolver& resolver) override;
    void SetCheckpointEvents(Room::ICheckpointEvents* events) { checkpointLoader = events; }

    void DetachObject();
    void ResetObject();
    [[nodiscard]] bool IsDetached() const { return detached; }
    [[nodiscard]] FallingObject* Object() const { return fallingObject; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Room::ICheckpointEvents* checkpointLoader = nullptr;
    bool isDetachable = true;
    bool detached = false;
    FallingObject* fallingObject = nullptr;
    engine::Vec3 initialRockLocalPosition{0.f};
    float initialRockLocalRotation = 0.f;
    engine::Vec3 initialRopeLocalPosition{0.f};
    float initialRopeLocalRotation = 0.f;
    engine::Vec2 savedVelocity{0.f};
    float savedAngularVelocity = 0.f;
    engine::ScopedConnection loaded;
};

}  // namespace Lumiro::Objects::Obstacles
