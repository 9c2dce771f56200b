/*
 * Passes a card's presses and drags on to a parent object and decides whether a click counts as a
 * tap. A press clears both flags, the start of a drag sets isDragging and a long drag sets
 * isSwiped; the click handler then reads them.
 */
#include "menus/widgets/swipe_provider_handler.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_events.h"

namespace Lumiro::UI {

void SwipeProviderHandler::Initialize(engine::Object* scrollRect) {
    parentScrollRect = scrollRect ? scrollRect->GetHandle() : engine::Handle<engine::Object>();
}

void SwipeProviderHandler::SetListeningButton(engine::Button* button) {
    listeningButton = button;
}

void SwipeProviderHandler::OnPointerDown(engine::PointerEvent& e) {
    // Cleared at the next press and not at the end of the drag, because a click that follows the
    // release still has to see them.
    isDragging = false;
    isSwiped = false;
    pointerDownPos = e.position;
    if (parentScrollRect)
        engine::SendEvent<engine::PointerDownHandler>(parentScrollRect.Get(), e,
                                                      &engine::PointerDownHandler::OnPointerDown);
}

void SwipeProviderHandler::OnBeginDrag(engine::PointerEvent& e) {
    isDragging = true;
    if (parentScrollRect)
        engine::SendEvent<engine::BeginDragHandler>(parentScrollRect.Get(), e,
                                                    &engine::BeginDragHandler::OnBeginDrag);
}

void SwipeProviderHandler::OnDrag(engine::PointerEvent& e) {
    if (parentScrollRect)
        engine::SendEvent<engine::DragHandler>(parentScrollRect.Get(), e, &engine::DragHandler::OnDrag);
}

void SwipeProviderHandler::OnEndDrag(engine::PointerEvent& e) {
    pointerUpPos = e.position;
    // Straight from press to release, not along the path: with the default 10, a release (6, 8)
    // away is exactly 10 and no swipe.
    if (glm::distance(pointerUpPos, pointerDownPos) > settings.dragThreshold) isSwiped = true;
    if (parentScrollRect)
        engine::SendEvent<engine::EndDragHandler>(parentScrollRect.Get(), e,
                                                  &engine::EndDragHandler::OnEndDrag);
}

void SwipeProviderHandler::OnPointerClick(engine::PointerEvent&) {
    if (isDragging || isSwiped) return;
    if (!listeningButton || !listeningButton->IsInteractable()) return;
    if (OnClickedHandler.Count() == 0) return;
    OnClickedHandler.Raise();
}

}  // namespace Lumiro::UI
