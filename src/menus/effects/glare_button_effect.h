#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

/// A glint that sweeps across a button from just beyond its left edge to just beyond its right one
/// (far enough that the tilted glare is wholly outside at both ends), then waits and sweeps again, for
/// as long as the button is shown. Put a mask on the button so the glare is clipped to it.
class GlareButtonEffect final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::RectTransform> blinkImage;  ///< The glare, a child anchored at the middle.
        float animationTime = 0.7f;                        ///< Seconds of one sweep (ease-in-out sine).
        float delayBetweenLoops = 1.f;                     ///< Seconds between sweeps.
    };

    GlareButtonEffect() = default;
    explicit GlareButtonEffect(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// How far the glare reaches sideways from its pivot once rotated: the largest |x cos θ - y sin θ|
    /// over its four corners (canvas units).
    [[nodiscard]] static float HorizontalReach(engine::Vec2 size, engine::Vec2 pivot, float degrees);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sweep();

    engine::Handle<engine::RectTransform> parentRect;
    engine::Tween sweep;
};
