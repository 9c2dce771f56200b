#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Lumiro::UI {

/// Sits on a card inside a scrolling list: hands every press and drag on to the list, so a swipe that
/// starts on a card still scrolls, and reports a tap only when no drag began at all.
class SwipeProviderHandler final : public engine::Component,
                                   public engine::PointerDownHandler,
                                   public engine::BeginDragHandler,
                                   public engine::DragHandler,
                                   public engine::EndDragHandler,
                                   public engine::PointerClickHandler {
public:
    struct Settings {
        float dragThreshold = 10.f;  ///< Screen pixels: a longer drag counts as a swipe.
    };

    SwipeProviderHandler() = default;
    explicit SwipeProviderHandler(Settings settings) : settings(settings) {}

    /// The list that takes the forwarded events (its object's handlers).
    void Initialize(engine::Object* scrollRect);
    /// The card's button: taps are reported only while it is interactable.
    void SetListeningButton(engine::Button* button);
    void ClearClickHandlers() { OnClickedHandler.DisconnectAll(); }

    engine::Signal<> OnClickedHandler;

    [[nodiscard]] bool IsDragging() const { return isDragging; }
    [[nodiscard]] bool IsSwiped() const { return isSwiped; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    Settings settings;
    engine::Handle<engine::Object> parentScrollRect;
    engine::Handle<engine::Button> listeningButton;
    engine::Vec2 pointerDownPos{0.f}, pointerUpPos{0.f};
    bool isDragging = false;
    bool isSwiped = false;
};

}  // namespace Lumiro::UI
