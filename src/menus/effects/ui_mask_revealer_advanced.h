#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

/// Feeds a window material ("MaskWindow") on this object's image with where a mask element is on the
/// screen, after every frame: "_MaskTex" is the mask's picture, "_MaskRect" and "_WindowRect" the
/// mask's and this element's screen rectangles as (x, y, width, height) fractions of the screen from
/// the bottom left. A tutorial's dimmer with a hole over the highlighted control uses it.
class UIMaskRevealerAdvanced final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> maskRect;  ///< Its image's picture is the mask.

    /// A screen rectangle (pixels, top-left origin) as fractions of the screen from the bottom left.
    [[nodiscard]] static engine::Vec4 ScreenFractions(const engine::Rect& screenRect,
                                                      engine::Vec2 screenSize);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    engine::Handle<engine::UiImage> pattern;
};
