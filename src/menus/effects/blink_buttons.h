#pragma once

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

/// An endless pulse that draws the eye to a button: the target scales to `scaleFactor` (or a fresh
/// random factor in [minScaleFactor, maxScaleFactor] each beat) times its resting scale and back, each
/// way over `animationDuration`. Starts when enabled, stops when disabled.
class BlinkButtons final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::Object> targetRectTransform;  ///< Unset: this object.
        float scaleFactor = 1.2f;
        float animationDuration = 0.5f;  ///< Seconds each way.
        engine::Ease easeType1 = engine::Ease::InOutSine;
        engine::Ease easeType2 = engine::Ease::InOutSine;
        bool useRandomScale = false;
        float minScaleFactor = 1.1f;
        float maxScaleFactor = 1.5f;
    };

    BlinkButtons() = default;
    explicit BlinkButtons(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] engine::Object& Target() const;
    void Pulse();

    engine::Vec2 originalScale{1.f};
    engine::Tween pulse;
};
