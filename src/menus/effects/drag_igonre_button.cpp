/*
 * Latches a drag flag once the finger strays past the threshold and passes the click on only while
 * it is unset; moving back does not clear it, the next press does.
 */
#include "menus/effects/drag_igonre_button.h"

#include <glm/geometric.hpp>

void DragIgonreButton::OnPointerDown(engine::PointerEvent& e) {
    isDrag = false;
    startPos = e.position;
    engine::Button::OnPointerDown(e);
}

void DragIgonreButton::OnDrag(engine::PointerEvent& e) {
    if (glm::distance(e.position, startPos) > dragThreshold) isDrag = true;
    // A scroll view behind the button keeps following the finger.
    e.PassToParent();
}

void DragIgonreButton::OnPointerClick(engine::PointerEvent& e) {
    if (!isDrag) engine::Button::OnPointerClick(e);
}
