/*
 * Scrolls by adding corrections to the content's anchored position, with both rectangles measured
 * in the view's local space. The pointer and wheel handlers work out a target, CalculateOffset
 * says how far that target overshoots, and MoveContent writes the result, leaving a locked axis
 * alone. OnLateUpdate glides or springs the content while no drag runs; during a drag it measures
 * the velocity that the glide starts from on release. It then raises OnValueChanged if the
 * normalized position differs from the last one sent.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Shortens a pull past the end so that it approaches, but never reaches, the view's size. With a
// view of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48. The sign of the input is
// kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    float a = std::abs(overStretching);
    return (1.f - 1.f / (a * 0.55f / viewSize + 1.f)) * viewSize * (overStretching < 0.f ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetObject().Get<RectTransform>();
}

Rect ScrollView::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->GetRect() : Rect{};
}

// Takes the box around the content's four world corners after bringing them into the view's space,
// so the content's scale and rotation count. Without content or a view the result is an empty
// rectangle.
Rect ScrollView::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (Vec2 corner : c->WorldCorners()) {
        Vec2 p = v->GetObject().InverseTransformPoint(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A content smaller than the view counts as the view's size about its pivot.
    Rect view = v->GetRect();
    // Padding is shared out by the pivot. A content 100 high in a view of 400 has an excess of
    // 300; with pivot y at 1 all of it goes below, so the content rests against the top.
    Vec2 size = hi - lo, excess = view.Size() - size;
    Vec2 pivot = c->Pivot();
    for (glm::length_t i = 0; i < 2; ++i)
        if (excess[i] > 0.f) {
            lo[i] -= excess[i] * pivot[i];
            hi[i] += excess[i] * (1.f - pivot[i]);
        }
    return {lo, hi};
}

// Tests the bounds as they would be after moving by `delta` and returns what to add to that move.
// With the view at 0 to 400 and the content at 0 to 1000, a delta of +50 leaves a gap of 50 on the
// left and returns -50.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0.f};
    if (movement == Movement::Unrestricted) return offset;
    Rect content = ContentBounds(), view = ViewBounds();
    Vec2 min = content.min + delta, max = content.max + delta;
    if (horizontal) {
        // ContentBounds pads the content to at least the view's size, so a gap can open on one
        // side only and the second test can be an else.
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

Vec2 ScrollView::ContentPosition() const {
    RectTransform* c = content.Get();
    return c ? c->AnchoredPosition() : Vec2(0.f);
}

void ScrollView::MoveContent(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->AnchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored == current) return;
    c->SetAnchoredPosition(anchored);
    // Placed now rather than at the next layout, because ContentBounds reads world corners and may
    // be asked again in the same frame.
    c->ForceUpdate(false);
}

void ScrollView::SetContentPosition(Vec2 anchored) {
    MoveContent(anchored);
}

std::optional<Vec2> ScrollView::PointerInView(Vec2 screen) const {
    RectTransform* v = View();
    return v ? v->ScreenToLocal(screen) : std::nullopt;
}

// Divides the part hidden before the view's lower edge by the whole hidden length. A content from
// -150 to 850 in a view from 0 to 400 hides 600, so the result is 150 / 600 = 0.25. A pulled
// content gives values below 0 or above 1.
Vec2 ScrollView::NormalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 result{0.f};
    for (glm::length_t i = 0; i < 2; ++i) {
        float hidden = c.Size()[i] - v.Size()[i];
        // With next to nothing hidden the division would blow up, so the answer is just one end or
        // the other.
        if (hidden > 0.001f)
            result[i] = (v.min[i] - c.min[i]) / hidden;
        else
            result[i] = v.min[i] > c.min[i] ? 1.f : 0.f;
    }
    return result;
}

// Inverts NormalizedPosition: finds where the content's lower edge has to be for `value` and
// shifts the anchored position by the difference. The velocity is cleared so that a running glide
// doesn't carry the content off again.
void ScrollView::SetNormalizedPosition(Vec2 value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vec2 anchored = c->AnchoredPosition();
    for (glm::length_t i = 0; i < 2; ++i) {
        float hidden = cb.Size()[i] - vb.Size()[i];
        float min = vb.min[i] - value[i] * hidden;
        anchored[i] += min - cb.min[i];
    }
    MoveContent(anchored);
    velocity = Vec2(0.f);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollView::OnPointerDown(PointerEvent&) {
    if (IsActiveAndEnabled()) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    if (!IsActiveAndEnabled() || !content) return;
    // From where the finger went down, so the content stays under it.
    auto local = PointerInView(e.pressPosition);
    if (!local) return;
    dragging = true;
    dragPointer = e.pointerId;
    pointerStart = *local;
    // The content's place is taken now but the pointer's at the press, so the first OnDrag also
    // covers the distance moved before the drag was recognised.
    contentStart = ContentPosition();
    velocity = Vec2(0.f);
}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!dragging || e.pointerId != dragPointer || !IsActiveAndEnabled()) return;
    auto local = PointerInView(e.position);
    if (!local) return;
    // Worked out from the start of the drag each time, not from the last position, so the
    // shortening of an elastic pull doesn't pile up from event to event.
    Vec2 position = contentStart + (*local - pointerStart);
    if (!horizontal) position.x = contentStart.x;
    if (!vertical) position.y = contentStart.y;
    Vec2 offset = CalculateOffset(position - ContentPosition());
    // Adding the offset puts the content exactly on its end. Elastic then gives back a shortened
    // part of the pull, while Clamped stays there.
    position += offset;
    if (movement == Movement::Elastic) {
        Vec2 view = ViewBounds().Size();
        for (glm::length_t i = 0; i < 2; ++i)
            if (offset[i] != 0.f) position[i] -= RubberDelta(offset[i], view[i]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEvent& e) {
    // Another finger lifting doesn't end the drag. The velocity is kept for the glide.
    if (e.pointerId == dragPointer) dragging = false;
}

void ScrollView::OnScroll(PointerEvent& e) {
    if (!IsActiveAndEnabled() || !content) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel away from the user shows what is above
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        // `delta.y` was negated above, so this second minus restores the wheel's own sign: one
        // step away from the user moves the content by +wheelStep in x, showing what is to the
        // left.
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = -delta.y;
        delta.y = 0.f;
    }
    Vec2 position = ContentPosition() + delta * wheelStep;
    // The wheel stops at the ends in Elastic mode too; only a drag or a glide can go past them.
    if (movement != Movement::Unrestricted) position += CalculateOffset(position - ContentPosition());
    velocity = Vec2(0.f);
    MoveContent(position);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    float dt = GetTime().unscaledDeltaTime;
    // The drag velocity below divides by `dt`.
    if (dt <= 0.f) return;
    Vec2 offset = CalculateOffset(Vec2(0.f));
    if (!dragging && (offset != Vec2(0.f) || velocity != Vec2(0.f))) {
        Vec2 position = ContentPosition();
        for (glm::length_t i = 0; i < 2; ++i) {
            // Decided for each axis apart: one can spring back while the other still glides.
            if (movement == Movement::Elastic && offset[i] != 0.f) {
                float speed = velocity[i];
                position[i] =
                    SmoothDamp(position[i], position[i] + offset[i], speed, std::max(elasticity, 1e-3f), dt);
                // Speeds below one unit a second are cut to zero, since the damping alone would
                // only ever approach it.
                if (std::abs(speed) < 1.f) speed = 0.f;
                velocity[i] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second, however many frames that took.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < 1.f) velocity[i] = 0.f;
                position[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0.f;
            }
        }
        if (movement == Movement::Clamped) position += CalculateOffset(position - ContentPosition());
        MoveContent(position);
    }
    if (dragging && inertia) {
        Vec2 now = (ContentPosition() - previousPosition) / dt;
        // Blends toward the measured speed so that one uneven frame doesn't decide the throw. A
        // frame of 0.02 s moves it a fifth of the way; from 0.1 s on, the new value replaces the
        // old.
        velocity = glm::mix(velocity, now, std::min(1.f, dt * 10.f));
    }
    // Recorded without a drag as well, so that a drag's first frame isn't measured against an old
    // position.
    previousPosition = ContentPosition();
    Vec2 normalized = NormalizedPosition();
    // `lastNotified` starts at -1, outside the resting range, so content at rest is reported once
    // at the start. A change in either rectangle's size can raise the signal too.
    if (normalized != lastNotified) {
        lastNotified = normalized;
        OnValueChanged.Raise(normalized);
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = Vec2(0.f);
}

}  // namespace engine
