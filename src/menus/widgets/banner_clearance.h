#pragma once

#include "engine/scene/component.h"

namespace Lumiro::UI {

/// Keeps the bottom of a menu screen free for the banner. The banner covers a fixed share of the
/// screen's height, so in canvas units it grows on screens taller or narrower than 16:9 (202 units at
/// 4:3, 480 at 720 x 1280). The strip kept free is the banner's height plus a gap, never less than
/// `minimum`, and follows a resized window. On an element stretched over its parent the component sets
/// the bottom inset to the strip (put what must stay visible inside, anchored to its bottom); on an
/// element anchored to its parent's bottom it sets the anchored y to the strip plus `above`.
class BannerClearance final : public engine::Component {
public:
    struct Settings {
        float minimum = 170.f;  ///< Canvas units kept clear at least, banner or not.
        float gap = 16.f;       ///< Canvas units between the banner's top edge and what is above it.
        /// The banner's share of the screen's height when the publisher kit's ads do not say (0.14).
        float screenFraction = 0.14f;
        float above = 0.f;  ///< Anchored elements: canvas units from the strip's top to the anchored y.
    };

    BannerClearance() = default;
    explicit BannerClearance(Settings settings) : settings(settings) {}

    /// The inset in canvas units for a screen `screenHeight` pixels tall drawn at `scale` pixels a
    /// canvas unit, with a banner covering `fraction` of the height.
    [[nodiscard]] static float Clearance(float screenHeight, float scale, float fraction,
                                         const Settings& settings);
    /// The banner's share of the screen's height: the running ads' setting, else `screenFraction`.
    [[nodiscard]] float BannerFraction() const;
    /// The inset applied last, in canvas units.
    [[nodiscard]] float Applied() const { return applied; }

    /// Measures and sets the inset now (done on enable and every frame).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    Settings settings;
    float applied = -1.f;
};

}  // namespace Lumiro::UI
