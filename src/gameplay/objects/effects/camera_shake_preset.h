#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace Lumiro::Effects {

/// One shake of the camera: three curves over the shake's progress (0 at its start, 1 at its end)
/// scaled by a force per axis. Shared by reference between the shaker and whoever starts shakes.
class CameraShakePreset {
public:
    /// The axes of the shake vector.
    enum class Space : std::uint8_t {
        World = 0,   ///< World axes.
        Camera = 1,  ///< The camera's own axes (turned with it).
    };

    struct Settings {
        Space shakingSpace = Space::World;
        float shakingDuration = 1.f;               ///< Seconds of wall-clock time.
        engine::Vec3 shakingForce{1.f, 1.f, 1.f};  ///< Units at a curve value of 1, per axis.
        engine::Curve xCurve, yCurve, zCurve;      ///< Offset over progress 0..1; none reads 0.
    };

    CameraShakePreset() = default;
    explicit CameraShakePreset(Settings settings) : settings(std::move(settings)) {}

    /// A wobble that dies away: each axis follows its own track of smooth noise, `swings` times over the
    /// shake, inside an envelope that starts at full strength and falls to 0 at the end. The same seed
    /// always gives the same curves.
    [[nodiscard]] static CameraShakePreset Wobble(float duration, engine::Vec2 force, float swings,
                                                  std::uint32_t seed = 1, Space space = Space::World);

    [[nodiscard]] Space ShakingSpace() const { return settings.shakingSpace; }
    [[nodiscard]] float Duration() const { return settings.shakingDuration; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// (xCurve(progress) * force.x, ...); the progress goes to the curves as given.
    [[nodiscard]] engine::Vec3 GetShakeVector(float progress) const;

private:
    Settings settings;
};

/// The shakes of a level by name: "death" (a short jolt) and "explosion" (a heavier, longer rumble)
/// unless replaced.
class CameraShakePresets {
public:
    CameraShakePresets();

    void Set(std::string name, std::shared_ptr<const CameraShakePreset> preset);
    /// The preset of that name, or nullptr.
    [[nodiscard]] std::shared_ptr<const CameraShakePreset> Find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const CameraShakePreset>, std::less<>> presets;
};

}  // namespace Lumiro::Effects
