#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace engine {

class Object;
class Canvas;

/// One pointer's event as handlers receive it. Pointer ids are the input's finger ids (0 is the left
/// mouse button, screen fingers count from 1); each finger is its own pointer, so two fingers press
/// two buttons at once. Positions are screen pixels from the top left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0.f};
    Vec2 delta{0.f};          ///< Movement since the last event of this pointer.
    Vec2 pressPosition{0.f};  ///< Where the pointer went down.
    Vec2 scrollDelta{0.f};    ///< Wheel steps (scroll events): y positive away from the user.
    double pressTime = 0.0;   ///< Unscaled seconds of the press.
    int clickCount = 0;       ///< Quick clicks in a row on the same object, from 1.
    bool dragging = false;
    Handle<Object> hit;        ///< The object under the pointer (the raycast's topmost hit), if any.
    Handle<Object> pressed;    ///< The object that took the press.
    Handle<Object> dragged;    ///< The object that takes the drag.
    Canvas* canvas = nullptr;  ///< The canvas of the hit (for conversions), if any.

    /// Called by a handler: the event also goes on to the nearest ancestor that handles it (a button
    /// in a scroll view passes its drags to the scroll view).
    void PassToParent() { passOn = true; }
    /// Whether the last handler asked to pass the event on (the dispatcher resets it).
    bool passOn = false;
};

// What components implement to receive pointer events. An event goes to the object under the pointer
// or, when nothing there handles it, to the nearest ancestor that does; every handler of that kind on
// the object is called.

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
/// Sent to the object that took the press, wherever the pointer is released.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
/// Press and release over the same object, with no drag handed elsewhere in between.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
/// The pointer moved past the drag threshold after a press.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};
/// The mouse wheel over the object.
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

}  // namespace engine
