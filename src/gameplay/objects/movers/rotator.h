#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/objects/common/hazard_sight.h"

namespace Lumiro::Objects::Obstacles::Utilities {

/// Spins an object about its z axis at a constant rate, each frame: its own object, or `targetObject`
/// when `rotateOtherObject` is set. One that turns only pictures (no Rigidbody on the object or below),
/// out of play (HazardSight: the circle they sweep far from the cameras and the cat), keeps count of
/// the turn without turning the object, and turns it there once back in play.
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

private:
    Settings settings;
    HazardSight sight;
    /// Units from the turned object's origin to the farthest of its pictures; 0: it turns a body at every
    /// frame.
    float radius = 0.f;
    std::optional<float> pending;  ///< The turn the object has yet to be given, while out of play.
};

}  // namespace Lumiro::Objects::Obstacles::Utilities
