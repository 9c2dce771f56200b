#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace Lumiro::UI {

/// A progress bar moved by percentage: the fill slides right inside its (masked) bar, from where it was
/// at Initialize by up to the bar's width. 0 % leaves it where it started, 100 % one bar width on.
class SliderMover final : public engine::Component {
public:
    struct Settings {
        float tweenDuration = 0.5f;  ///< Seconds of SetValue without a duration.
    };

    SliderMover() = default;
    explicit SliderMover(Settings settings) : settings(settings) {}

    void SetParts(engine::RectTransform* fillRect, engine::RectTransform* containerRect);

    /// Takes the fill's position as the start and the bar's width as the travel, then sets 0 at once.
    /// Nothing without both parts.
    void Initialize();
    void SetSliderValueInstant(float percentage);
    void SetValue(float percentage) { SetValue(percentage, settings.tweenDuration); }
    /// Slides (linear) from where the fill is to the percentage, clamped to 0 to 100.
    void SetValue(float percentage, float duration);

    /// The fill's anchored x for a percentage.
    [[nodiscard]] float TargetX(float percentage) const;
    [[nodiscard]] float Travel() const { return sliderMovementWidth; }

private:
    Settings settings;
    engine::Handle<engine::RectTransform> fillRect;
    engine::Handle<engine::RectTransform> containerRect;
    engine::Vec2 startPosition{0.f};
    float sliderMovementWidth = 0.f;
    engine::Tween moving;
};

}  // namespace Lumiro::UI
