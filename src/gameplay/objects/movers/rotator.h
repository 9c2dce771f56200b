#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Objects::Obstacles::Utilities {

/// Spins an object about its z axis at a constant rate, each frame: its own object, or `targetObject`
/// when `rotateOtherObject` is set.
class Rotator final : public engine::Component {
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

protected:
    void OnUpdate() override;

private:
    [[nodiscard]] engine::Object& Target() const;
    Settings settings;
};

}  // namespace Lumiro::Objects::Obstacles::Utilities
