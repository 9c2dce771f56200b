#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace Lumiro {

/// Makes an animated skeleton see-through (a ghostly rival, a faded prop): at start it applies `alpha`
/// to the skeleton's colour, keeping its red, green and blue.
class SpineTransparency final : public engine::Component {
public:
    struct Settings {
        float alpha = 0.5f;  ///< 0 invisible to 1 opaque.
    };

    SpineTransparency() = default;
    /// `skeletonAnimation` null: the one on this object, found at start.
    explicit SpineTransparency(Settings settings, engine::SkeletonAnimation* skeletonAnimation = nullptr);

    /// Sets the skeleton colour's alpha to `newAlpha` clamped to [0, 1].
    void SetTransparency(float newAlpha);

protected:
    void OnStart() override;

private:
    Settings settings;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
};

}  // namespace Lumiro
