#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::UI {

/// The multiplier roulette: an arrow that sweeps back and forth along a curve through N control points
/// (uniform Catmull-Rom), over N - 1 sections, each with its multiplier and its label. It moves faster
/// over higher multipliers; the label of the section under it pulses. Stopping snaps the arrow to the
/// middle of its section with a springy bounce.
class RouletteArrow final : public engine::Component {
public:
    struct Parts {
        std::vector<engine::Handle<engine::Object>> controlPoints;  ///< N >= 2, in order.
        engine::Handle<engine::Object> arrow;
        bool lookAtEnabled = false;
        engine::Handle<engine::Object> lookAtTarget;              ///< The arrow points away from it.
        std::vector<std::int32_t> sectionMultipliers;             ///< N - 1.
        std::vector<engine::Handle<engine::Label>> sectionTexts;  ///< N - 1.
        /// A fixed marker that decides the section instead of the arrow's progress; may be empty.
        engine::Handle<engine::Object> sectionIndicator;
    };
    struct Settings {
        float speed = 0.1f;  ///< Curve fractions a second, before the multiplier.
        float textScaleMultiplier = 1.2f;
        float textAnimationDuration = 0.3f;
    };

    RouletteArrow(Parts parts, Settings settings) : parts(std::move(parts)), settings(settings) {}

    void StartArrow();
    void StopArrow();
    [[nodiscard]] std::int32_t Multiplier() const { return multiplier; }
    [[nodiscard]] int CurrentSection() const { return currentSection; }
    [[nodiscard]] float SplineProgress() const { return splineProgress; }
    [[nodiscard]] float CurrentSpeed() const { return currentSpeed; }
    [[nodiscard]] bool IsValid() const;
    /// Moves the arrow to `progress` (0 to 1) and takes its section at once (tests, layout).
    void SetProgress(float progress);

    /// The Catmull-Rom point at t along `points`.
    [[nodiscard]] static engine::Vec2 CurvePoint(const std::vector<engine::Vec2>& points, float t);
    /// The section at t without an indicator: floor(t (N - 1)) within [0, N - 2].
    [[nodiscard]] static int SectionAt(float t, int pointCount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    [[nodiscard]] std::vector<engine::Vec2> Points() const;
    [[nodiscard]] int ComputeSection() const;
    void PlaceArrow();
    void TakeSection();

    Parts parts;
    Settings settings;
    float splineProgress = 0.f;
    bool forward = true;
    int currentSection = -1;
    float currentSpeed = 0.f;
    std::int32_t multiplier = 1;
    engine::Tween snap;
    bool loggedInvalid = false;
};

}  // namespace Lumiro::UI
