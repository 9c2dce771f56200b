#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

/// Clips the element's children to its shape (scroll views' viewports, cards). The shape is the
/// element's rectangle (Rect, the default) or the alpha of the element's own image (Graphic). It works
/// through the stencil, so rotated and rounded masks clip exactly; masks nest up to eight deep.
/// Children also stop taking raycasts outside the mask's rectangle, and graphics wholly outside it are
/// not drawn.
class Mask final : public Component {
public:
    enum class Shape : std::uint8_t { Rect, Graphic };

    Mask() = default;
    explicit Mask(Shape s) : shape(s) {}

    Shape shape = Shape::Rect;
    /// With Shape::Graphic: whether the image itself is also drawn (false: it only clips).
    bool showGraphic = true;
};

}  // namespace engine
