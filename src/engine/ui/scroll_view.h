#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RectTransform;

/// Scrolls a content element inside a viewport by drags and the mouse wheel, horizontally, vertically
/// or both. Released, the content glides on (inertia) and, pulled past its ends, springs back
/// (elastic) or stops there (clamped). Positions run on unscaled time, so a paused game scrolls.
///
/// The content is usually the viewport's child, anchored at its top left with a layout group and a
/// size fitter; the viewport usually carries a Mask. Snapping (a carousel stopping on a card) is left
/// to the user: read Velocity and IsDragging, then move the content with SetContentPosition or a tween.
class ScrollView : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement : std::uint8_t { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    /// Unset: the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  ///< Seconds the spring takes to bring the content back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< Share of the speed left after one second.
    float wheelStep = 60.f;           ///< Canvas units a wheel step moves.

    /// Raised with the normalized position whenever the content moves.
    Signal<Vec2> OnValueChanged;

    /// Where the content stands, 0 to 1 on each axis: x 0 at its left end, y 0 at its bottom end.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    /// Canvas units a second.
    [[nodiscard]] Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = Vec2(0.f); }
    [[nodiscard]] bool IsDragging() const { return dragging; }
    /// The content's anchored position (how far it is scrolled).
    [[nodiscard]] Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 anchored);
    /// The content's rectangle in the viewport's local space, and the viewport's own.
    [[nodiscard]] Rect ContentBounds() const;
    [[nodiscard]] Rect ViewBounds() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    [[nodiscard]] RectTransform* View() const;
    /// How far the content must move to be back inside (zero when it is).
    [[nodiscard]] Vec2 CalculateOffset(Vec2 delta) const;
    void MoveContent(Vec2 anchored);
    std::optional<Vec2> PointerInView(Vec2 screen) const;

    Vec2 velocity{0.f};
    bool dragging = false;
    int dragPointer = -1;
    Vec2 pointerStart{0.f};
    Vec2 contentStart{0.f};
    Vec2 previousPosition{0.f};
    Vec2 lastNotified{-1.f};
};

}  // namespace engine
