#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Object;
class RectTransform;

/// Places the element's children in a row, a column or a grid, and tells its own parent (or a
/// ContentSizeFitter) the size it wants. Children that are inactive, or whose LayoutElement ignores
/// layout, are left alone.
///
/// Rows and columns: along the main axis children follow each other with `spacing` between them; with
/// control of child size a child gets its preferred size, shrunk towards its minimum when space is
/// short and grown by its flexible weight when there is more (force-expand counts every child as
/// flexible); without it the child keeps its own size. Across, a controlled child fills the space
/// when flexible, else takes its preferred size. `childAlignment` places what does not fill.
///
/// Grids: cells of `cellSize` with `spacing` between them, filled row by row, `columns` across
/// (0: as many as fit the width).
class LayoutGroup final : public Component {
public:
    enum class Kind : std::uint8_t { Row, Column, Grid };

    LayoutGroup() = default;
    explicit LayoutGroup(Kind k) : kind(k) {}

    Kind kind = Kind::Column;
    Edges padding;
    float spacing = 0.f;  ///< Rows and columns.
    Anchor childAlignment = Anchor::TopLeft;
    bool controlChildWidth = true;
    bool controlChildHeight = true;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;
    bool reverse = false;  ///< Last child first.
    // Grids:
    Vec2 cellSize{100.f, 100.f};
    Vec2 gridSpacing{0.f, 0.f};
    int columns = 0;

    /// The children it places, in order.
    [[nodiscard]] std::vector<RectTransform*> Children() const;
    using SizesOf = std::function<LayoutSizes(RectTransform&, int axis)>;
    /// What the group asks along an axis (0 x, 1 y), from its children's sizes.
    [[nodiscard]] LayoutSizes Calculate(int axis, const SizesOf& sizesOf) const;
    /// Places the children along one axis inside the element's current rectangle.
    void Arrange(int axis, const SizesOf& sizesOf) const;

private:
    [[nodiscard]] int GridColumns(float width, size_t count) const;
};

}  // namespace engine
