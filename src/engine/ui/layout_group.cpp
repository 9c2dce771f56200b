/*
 * Sizes and places children one axis at a time. Calculate turns the children's sizes into what the
 * group asks of its own parent, and Arrange divides the rectangle the group actually got. Both
 * take the sizes through the caller's sizesOf and work on a fresh list from Children, so nothing
 * is remembered between passes. Widths have to be arranged before heights are calculated, because
 * a grid's row count depends on its current width.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float Padding(const Edges& e, int axis) {
    return axis == 0 ? e.Horizontal() : e.Vertical();
}

/// Where along the axis what does not fill goes: 0 at the start (left, top), 1 at the end.
float AlignFraction(Anchor a, int axis) {
    // Anchor points count y from the bottom but the group fills from the top, so y is flipped: a
    // top anchor, y 1, gives 0.
    Vec2 p = AnchorPoint(a);
    return axis == 0 ? p.x : 1.f - p.y;
}

/// Places one child along an axis: `start` from the parent's left (x) or top (y), `size` long.
void Place(RectTransform& child, const Rect& parent, int axis, float start, float size) {
    Vec2 pivot = child.Pivot();
    // The position is that of the pivot, measured from the parent's left edge: start 10, size 100
    // and pivot 0.5 give 60.
    if (axis == 0) {
        child.SetAxis(0, 0.f, start + pivot.x * size, size);
    } else {
        // Anchored to the parent's top edge with y running up, so distances down are negative:
        // start 10, size 40 and pivot 0.5 give -30.
        child.SetAxis(1, 1.f, -(start + (1.f - pivot.y) * size), size);
    }
    (void)parent;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> list;
    const Object& o = GetObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Object& c = o.Child(i);
        // Looks at the child's own flag, so children of an inactive parent still count.
        if (!c.ActiveSelf() || c.IsDestroyed()) continue;
        auto* r = c.Get<RectTransform>();
        if (!r) continue;
        // A disabled LayoutElement does not take its child out of the group.
        if (auto* le = c.Get<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) continue;
        list.push_back(r);
    }
    if (reverse) std::reverse(list.begin(), list.end());
    return list;
}

int LayoutGroup::GridColumns(float width, size_t count) const {
    if (columns > 0) return columns;
    float inner = width - padding.Horizontal();
    // Columns take one gap fewer than their number, so one gap is added before dividing: 320
    // inside with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding
    // from dropping a column that just fits, and the lower bound of 1 prevents division by zero.
    int fit = static_cast<int>(
        std::floor((inner + gridSpacing.x + 0.001f) / std::max(1.f, cellSize.x + gridSpacing.x)));
    // At least one column, since callers divide by the result, and no more than there are
    // children. A fixed column count above skips this limit.
    return std::max(1, std::min(fit, static_cast<int>(std::max<size_t>(count, 1))));
}

LayoutSizes LayoutGroup::Calculate(int axis, const SizesOf& sizesOf) const {
    auto children = Children();
    auto n = static_cast<float>(children.size());
    auto i = static_cast<glm::length_t>(axis);
    float pad = Padding(padding, axis);
    if (kind == Kind::Grid) {
        int cols;
        if (axis == 0) {
            // The width is still being asked for, so the columns that would fit are unknown; a
            // roughly square grid is assumed, 10 children giving 4 columns. The minimum below is a
            // single column.
            cols = columns > 0 ? columns : static_cast<int>(std::ceil(std::sqrt(std::max(n, 1.f))));
            float pref =
                pad + static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * gridSpacing.x;
            float min = pad + cellSize.x;
            if (children.empty()) pref = min = pad;
            return {min, pref, 0.f};
        }
        // By now the width is set, so the real column count applies: 10 children in 4 columns need
        // 3 rows.
        cols = GridColumns(GetObject().Get<RectTransform>()->Width(), children.size());
        int rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
        float h = children.empty() ? pad
                                   : pad + static_cast<float>(rows) * cellSize.y +
                                         static_cast<float>(rows - 1) * gridSpacing.y;
        return {h, h, 0.f};
    }
    int main = kind == Kind::Row ? 0 : 1;
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    bool expand = axis == 0 ? forceExpandWidth : forceExpandHeight;
    LayoutSizes total{pad, pad, 0.f};
    bool first = true;
    for (RectTransform* c : children) {
        LayoutSizes s = sizesOf(*c, axis);
        // The child keeps its current size, so that size is both its minimum and its preference.
        if (!control) {
            float size = c->Size()[i];
            s = {size, size, 0.f};
        }
        // Raises the weight to at least 1; a child with a larger weight keeps it.
        if (expand) s.flexible = std::max(s.flexible, 1.f);
        // Along the main axis sizes add up on top of the padding already in total; across it the
        // largest child decides, so padding is added to each candidate. In a column with padding
        // 16 and spacing 10, heights of 30 and 50 ask for 106.
        if (axis == main) {
            float gap = first ? 0.f : spacing;
            total.min += s.min + gap;
            total.preferred += s.preferred + gap;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        first = false;
    }
    // A child's minimum can exceed its preferred size, but the group never prefers less than its
    // own minimum.
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void LayoutGroup::Arrange(int axis, const SizesOf& sizesOf) const {
    auto* self = GetObject().Get<RectTransform>();
    if (!self) return;
    auto children = Children();
    if (children.empty()) return;
    Rect rect = self->GetRect();
    auto i = static_cast<glm::length_t>(axis);
    float startPad = axis == 0 ? padding.left : padding.top;
    float inner = rect.Size()[i] - Padding(padding, axis);
    float align = AlignFraction(childAlignment, axis);

    if (kind == Kind::Grid) {
        int cols = GridColumns(rect.Size().x, children.size());
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        int rows =
            static_cast<int>((children.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
        // With fewer children than columns, only the cells in use are counted, so alignment
        // centres those and not an empty row.
        int count = axis == 0 ? std::min<int>(cols, static_cast<int>(children.size())) : rows;
        float cell = cellSize[i], gap = gridSpacing[i];
        float used = static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
        float offset = startPad + (inner - used) * align;
        for (size_t k = 0; k < children.size(); ++k) {
            // Fills row by row: with 3 columns, child 4 (from 0) goes to column 1 of row 1.
            int index = axis == 0 ? static_cast<int>(k) % cols : static_cast<int>(k) / cols;
            Place(*children[k], rect, axis, offset + static_cast<float>(index) * (cell + gap), cell);
        }
        return;
    }

    int main = kind == Kind::Row ? 0 : 1;
    bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    bool expand = axis == 0 ? forceExpandWidth : forceExpandHeight;
    std::vector<LayoutSizes> sizes;
    sizes.reserve(children.size());
    for (RectTransform* c : children) {
        // The same adjustments as in Calculate; the two must agree, or the group would ask for one
        // size and hand out another.
        LayoutSizes s = sizesOf(*c, axis);
        if (!control) {
            float size = c->Size()[i];
            s = {size, size, 0.f};
        }
        if (expand) s.flexible = std::max(s.flexible, 1.f);
        sizes.push_back(s);
    }

    if (axis != main) {
        for (size_t k = 0; k < children.size(); ++k) {
            const LayoutSizes& s = sizes[k];
            // With 200 inside, a child preferring 120 gets 120, or all 200 if it is flexible. With
            // 50 inside and a minimum of 80 it gets 80 and sticks out.
            float size =
                control ? std::clamp(inner, s.min, s.flexible > 0.f ? std::max(inner, s.min) : s.preferred)
                        : s.preferred;
            Place(*children[k], rect, axis, startPad + (inner - size) * align, size);
        }
        return;
    }

    // The early return on an empty list keeps this unsigned subtraction from wrapping.
    float gaps = spacing * static_cast<float>(children.size() - 1);
    float minSum = gaps, prefSum = gaps, flexSum = 0.f;
    for (const auto& s : sizes) {
        minSum += s.min;
        prefSum += s.preferred;
        flexSum += s.flexible;
    }
    // How far every child moves from its minimum to its preferred length: sums of 100 and 200 with
    // 150 inside give 0.5. Equal sums would divide by zero, so they count as fully preferred.
    float t = prefSum > minSum ? Clamp01((inner - minSum) / (prefSum - minSum)) : 1.f;
    float extra = std::max(0.f, inner - prefSum);
    float used = 0.f;
    std::vector<float> lengths;
    for (const auto& s : sizes) {
        float len = Lerp(s.min, s.preferred, t);
        // Extra is above zero only when all have their preferred length, so growing and shrinking
        // never mix. 60 left over with weights 1 and 2 adds 20 and 40.
        if (flexSum > 0.f) len += extra * s.flexible / flexSum;
        lengths.push_back(len);
        used += len;
    }
    used += gaps;
    // Flexible children use up the extra space, leaving nothing to align. Otherwise the remainder
    // is shared out by alignment; it is negative when the children overflow, so end-aligned ones
    // stick out at the start.
    float pos = startPad + (flexSum > 0.f && extra > 0.f ? 0.f : (inner - used) * align);
    for (size_t k = 0; k < children.size(); ++k) {
        Place(*children[k], rect, axis, pos, lengths[k]);
        pos += lengths[k] + spacing;
    }
}

}  // namespace engine
