#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class RectTransform;
}

namespace Lumiro::UI {

/// The carousel screen's entrance: the header drops in from above and the cards slide in from the
/// right (ease out cubic); when the header has arrived the arrows and the back button pop up (ease out
/// back). Each enable puts the parts back at their starting places.
class LevelsScrollerAnimation final : public engine::Component {
public:
    struct Settings {
        float headerSlideDuration = 0.5f;
        float containerSlideDuration = 0.5f;
        float arrowsScaleDuration = 0.3f;
        float backButtonScaleDuration = 0.3f;
    };
    struct Parts {
        engine::RectTransform* canvasRect = nullptr;
        engine::RectTransform* header = nullptr;
        engine::RectTransform* cardsContainer = nullptr;
        engine::RectTransform* leftArrow = nullptr;
        engine::RectTransform* rightArrow = nullptr;
        engine::RectTransform* backButton = nullptr;
    };

    LevelsScrollerAnimation() = default;
    explicit LevelsScrollerAnimation(Settings settings) : settings(settings) {}

    void SetParts(const Parts& parts) { this->parts = parts; }
    void PlayEntranceAnimation();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Settings settings;
    Parts parts;
    bool recorded = false;
    engine::Vec2 arrowsScale{1.f}, backButtonScale{1.f};
    engine::Vec2 headerPosition{0.f}, containerPosition{0.f};
};

}  // namespace Lumiro::UI
