#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

/// Jiggles an element around its resting place, endlessly: every `duration` seconds it makes
/// ceil(duration / 0.2) quick hops to random points within `intensity`/2 of the rest and back
/// (ease-in-out sine), then settles (ease-out quad) and starts again. The first shake waits
/// `delayTime` when `useDelay` is set.
class UIShake final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::RectTransform> uiElement;  ///< Unset: this object's rectangle.
        float intensity = 5.f;                            ///< Canvas units.
        float duration = 1.f;                             ///< Seconds of one shake.
        bool useDelay = false;
        float delayTime = 1.f;  ///< Seconds before each shake's hops when `useDelay`.
    };

    UIShake() = default;
    explicit UIShake(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// The hops of one shake: their number and the seconds of each.
    struct Steps {
        int count = 0;
        float step = 0.f;
    };
    [[nodiscard]] static Steps StepsFor(float duration);

protected:
    void OnCreate() override;
    void OnStart() override { Shake(); }

private:
    void Shake();

    engine::Vec2 originalPosition{0.f};
    engine::Tween shake;
};
