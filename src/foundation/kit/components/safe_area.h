#pragma once

#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class RectTransform;
}

/// Fits its interface rectangle to the screen's safe area (the part free of notches and rounded
/// corners) by its anchors, with the top and bottom insets scaled: 1 honours an inset fully, 0 ignores
/// it (a panel that may run under the status bar). The left and right insets are always honoured.
/// For the full safe area without multipliers, engine::SafeAreaFitter does the same in the layout.
///
/// The area is applied once in the update after the component is created or enabled, or after
/// MarkForUpdate (call it when the safe area or the settings change).
class SafeArea final : public engine::Component {
public:
    struct Settings {
        bool enable = true;
        float topPaddingMultiplier = 1.f;     ///< 0 to 1.
        float bottomPaddingMultiplier = 1.f;  ///< 0 to 1.
    };

    SafeArea() = default;
    explicit SafeArea(Settings s) : settings(s) {}

    Settings settings;

    void MarkForUpdate() { needsUpdate = true; }
    [[nodiscard]] bool NeedsUpdate() const { return needsUpdate; }

    /// The anchors (minimum, maximum) for a safe area given in pixels from the top left of a screen of
    /// `screenSize` pixels.
    [[nodiscard]] static std::pair<engine::Vec2, engine::Vec2> Anchors(const engine::Rect& safeArea,
                                                                       engine::Vec2 screenSize,
                                                                       float topPaddingMultiplier,
                                                                       float bottomPaddingMultiplier);

protected:
    void OnCreate() override;
    void OnEnable() override { needsUpdate = true; }
    void OnUpdate() override;

private:
    void ApplySafeArea();

    engine::Handle<engine::RectTransform> rectTransform;  ///< Its own, taken when it is created.
    bool needsUpdate = false;
};
