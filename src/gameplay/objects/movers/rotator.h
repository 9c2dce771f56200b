#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/objects/common/hazard_sight.h"

namespace Lumiro::Objects::Obstacles::Utilities {

/// Spins an object about its z axis at a constant rate, each frame: its own object, or `targetObject`
/// when `rotateOtherObject` is set. Out of play (HazardSight: the circle its pictures sweep far from the
/// cameras and the cat) it keeps count of the turn without turning the object, and turns it there once
/// back in play. One that turns a kinematic body of the object itself (a bar that carries the cat) also
/// keeps the body's angle as each step's teleport would have given it, and puts the body there on
/// coming back; one that turns any other body turns it at every frame.
class Rotator final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float rotationSpeed = 50.f;  ///< Degrees per second, counter-clockwise.
        bool invertRotation = false;
        bool rotateOtherObject = false;
        engine::Handle<engine::Object> targetObject;
    };
    Rotator() = default;
    explicit Rotator(Settings settings) : settings(std::move(settings)) {}

    [[nodiscard]] bool InvertRotation() const { return settings.invertRotation; }
    void InvertRotationSpeed() { settings.invertRotation = !settings.invertRotation; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    /// The turned object's local rotation in degrees, turned or not.
    [[nodiscard]] float Angle() const;
    /// The object it turns.
    [[nodiscard]] engine::Object& Target() const;

    void Inject(engine::Resolver& resolver) override { sight.Inject(resolver); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    /// The turned object's body, while out of play: where the simulation would have it.
    struct HeldBody {
        engine::Vec2 position{0.f};
        float radians = 0.f;        ///< The body's own angle, continuous across whole turns.
        std::uint64_t version = 0;  ///< The object's transform version when it was left still.
    };

    /// Puts the object and its body where they would be now, before this frame's turn.
    void Release();

    Settings settings;
    HazardSight sight;
    /// Units from the turned object's origin to the farthest of its pictures; 0: it turns a body at every
    /// frame.
    float radius = 0.f;
    bool holdsBody = false;        ///< It turns a kinematic body of the target itself.
    std::optional<float> pending;  ///< The turn the object has yet to be given, while out of play.
    std::optional<HeldBody> held;
    /// The held object's rotation ran on since the last step: the next step's teleport follows it.
    bool unsynced = false;
};

}  // namespace Lumiro::Objects::Obstacles::Utilities
