/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a position for
 * the object. The setters record values and call Changed; Apply does the placing and needs the
 * parent's rectangle, so parents must be placed before children. SetAnchor and SetSize work from
 * the rectangle and parent size of the last placement. Screen queries go through the canvas above
 * the element.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax = v;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Changed();
}

void RectTransform::SetAnchor(Anchor a) {
    Vec2 p = AnchorPoint(a);
    // Keep the size: with meeting anchors sizeDelta is the whole size.
    Vec2 size = rect.Size();
    // The anchored position is kept and now counts from the new point, so the element moves there.
    anchorMin = anchorMax = pivot = p;
    sizeDelta = size;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta = v;
    Changed();
}

void RectTransform::Stretch(Edges inset) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    // Offsets are measured from the anchors with x to the right and y up, so right and top insets
    // are negative.
    SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    // The position is that of the pivot between the two offsets: 20 and -10 with pivot 0.5 give a
    // size delta of -30 and a position of 5.
    anchoredPosition = offsetMin + sizeDelta * pivot;
    Changed();
}

void RectTransform::SetSize(Vec2 size) {
    // Undoes the sum in Apply: 300 wide in a parent of 800 with anchors 0 and 1 needs a delta of
    // -500.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
    Changed();
}

void RectTransform::SetWidth(float width) {
    SetSize({width, Size().y});
}

void RectTransform::SetHeight(float height) {
    SetSize({Size().x, height});
}

void RectTransform::SetAxis(int axis, float anchor, float position, float size) {
    auto i = static_cast<glm::length_t>(axis);
    // Anchors that meet make the size delta the whole size. The other axis is untouched, which
    // lets a layout group work on one axis at a time.
    anchorMin[i] = anchorMax[i] = anchor;
    anchoredPosition[i] = position;
    sizeDelta[i] = size;
    Changed();
}

Rect ParentRect(const Object& object) {
    if (Object* parent = object.Parent())
        if (auto* r = parent->Get<RectTransform>()) return r->GetRect();
    // Without a parent rectangle all anchors fall on the parent's origin.
    return {};
}

void RectTransform::Apply(const Rect& parentRect) {
    Object& o = GetObject();
    Vec2 ps = parentRect.Size();
    Vec2 a0 = parentRect.min + anchorMin * ps;
    Vec2 a1 = parentRect.min + anchorMax * ps;
    Vec2 reference = a0 + (a1 - a0) * pivot;
    // Someone moved the object itself since the last placement: take that as the new anchored position.
    Vec3 local = o.LocalPosition();
    // Empty until the first placement, so the object's initial position is not mistaken for a
    // move. With the reference at 100, an object moved to 130 gets an anchored position of 30.
    if (appliedLocal && (local.x != appliedLocal->x || local.y != appliedLocal->y)) {
        anchoredPosition = Vec2(local) - reference;
        Changed();
    }
    parentSize = ps;
    Vec2 size = (a1 - a0) + sizeDelta;
    // The pivot is the local origin: a width of 200 with pivot 0.5 spans -100 to 100.
    rect = {-pivot * size, (Vec2(1.f) - pivot) * size};
    Vec2 position = reference + anchoredPosition;
    // Written only on a difference, and the object's own z is kept.
    if (local.x != position.x || local.y != position.y) o.SetLocalPosition(Vec3(position, local.z));
    appliedLocal = position;
}

void RectTransform::DriveAsRoot(Vec2 size) {
    anchorMin = anchorMax = Vec2(0.5f);
    sizeDelta = size;
    parentSize = Vec2(0.f);
    rect = {-pivot * size, (Vec2(1.f) - pivot) * size};
    // Forgets the last placement, so a later Apply does not read the root's position as a move by
    // hand.
    appliedLocal.reset();
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Object& o = GetObject();
    // Goes round from the minimum corner: bottom left, top left, top right, bottom right.
    return {o.TransformPoint(rect.min), o.TransformPoint({rect.min.x, rect.max.y}),
            o.TransformPoint(rect.max), o.TransformPoint({rect.max.x, rect.min.y})};
}

Canvas* RectTransform::GetCanvas() const {
    return GetObject().GetInParent<Canvas>();
}

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = GetCanvas();
    auto corners = WorldCorners();
    // Starts inside out, so the first corner sets both bounds. All four corners are needed because
    // rotation, or a y axis that flips, can make any of them the extreme.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (Vec2 c : corners) {
        // Without a canvas the world coordinates are returned unchanged.
        Vec2 s = canvas ? canvas->WorldToScreen(c) : c;
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo, hi};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    auto world = canvas->ScreenToWorld(screen);
    if (!world) return std::nullopt;
    return GetObject().InverseTransformPoint(*world);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    auto local = ScreenToLocal(screen);
    // Tested in local space, so a rotated element is hit by its true shape and not its screen
    // bounds.
    return local && rect.Contains(*local);
}

void RectTransform::ForceUpdate(bool children) {
    // Uses the parent's rectangle as it stands; ancestors are not updated first.
    Apply(ParentRect(GetObject()));
    if (!children) return;
    GetObject().ForEachInTree([this](Object& o) {
        if (&o == &GetObject()) return;
        // Reads the rectangle its parent has at this moment, so the walk has to reach parents
        // before their children.
        if (auto* r = o.Get<RectTransform>()) r->Apply(ParentRect(o));
    });
}

void RectTransform::ForceLayout() {
    if (Canvas* canvas = GetCanvas()) {
        canvas->LayOut();
        return;
    }
    // Outside a canvas only anchors are applied; layout groups do not run here.
    ForceUpdate(true);
}

}  // namespace engine
