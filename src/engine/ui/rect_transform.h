#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Canvas;

/// The rectangle of an interface element, placed against its parent's rectangle.
///
/// Anchors are fractions of the parent's rectangle (from its bottom left): with anchorMin equal to
/// anchorMax the element keeps its size and sits at that point; with them apart it stretches with the
/// parent. `sizeDelta` is the size beyond the anchors' span (the whole size when they meet),
/// `anchoredPosition` the pivot's offset from the anchors' reference point, and the pivot (fractions of
/// the element's own size) is the point that the object's position, rotation and scale turn about.
/// Units are canvas units: reference pixels of the 1920 x 1080 layout.
///
/// The rectangle drives the object's local position (x and y) whenever the interface lays out (each
/// frame, and on ForceUpdate); rotation and scale stay the object's own. Moving the object's local
/// position directly (a tween) moves the anchored position with it.
class RectTransform final : public Component {
public:
    RectTransform() = default;

    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return pivot; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition; }
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Both anchors and the pivot at the named point.
    void SetAnchor(Anchor a);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// Fills the parent, inset by `inset` (canvas units).
    void Stretch(Edges inset = {});
    /// The lower left corner's offset from anchorMin's point, and the upper right's from anchorMax's.
    [[nodiscard]] Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    [[nodiscard]] Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.f) - pivot); }
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    /// Sets the size along the current anchors (so the element is exactly that big).
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Sets one axis (0 x, 1 y) of the anchors, position and size at once (used by layout groups).
    void SetAxis(int axis, float anchor, float position, float size);

    /// The element's rectangle in its own local space: the pivot is at (0, 0).
    [[nodiscard]] Rect GetRect() const { return rect; }
    [[nodiscard]] Vec2 Size() const { return rect.Size(); }
    [[nodiscard]] float Width() const { return rect.Size().x; }
    [[nodiscard]] float Height() const { return rect.Size().y; }
    /// Bottom left, top left, top right, bottom right in world space.
    [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;
    /// The rectangle on the screen in pixels, top-left origin (the bounds of the corners when rotated).
    [[nodiscard]] Rect ScreenRect() const;
    /// A screen point (pixels, top left) in this element's local space; none when no camera shows it.
    [[nodiscard]] std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screen) const;
    /// The canvas this element is drawn by (the nearest Canvas on it or above it), or nullptr.
    [[nodiscard]] Canvas* GetCanvas() const;

    /// Places this element (and, with `children`, its subtree) against its parent now.
    void ForceUpdate(bool children = true);
    /// Lays out the whole canvas this element belongs to (layout groups and size fitters included).
    void ForceLayout();

    /// Computes the rectangle from the parent's and writes the object's local position. For the
    /// interface's layout pass; `parentRect` is the parent element's local rectangle.
    void Apply(const Rect& parentRect);
    /// For a root canvas: the rectangle is `size` about the pivot and the canvas places the object.
    void DriveAsRoot(Vec2 size);
    /// Grows whenever the element's placement settings change.
    [[nodiscard]] std::uint64_t Version() const { return version; }

private:
    void Changed() { ++version; }

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};
    Rect rect{{-50.f, -50.f}, {50.f, 50.f}};
    Vec2 parentSize{0.f};
    std::optional<Vec2> appliedLocal;
    std::uint64_t version = 1;
};

/// The parent's rectangle of an element: its parent's RectTransform, or an empty rectangle.
Rect ParentRect(const Object& object);

}  // namespace engine
