#pragma once

#include "engine/core/math.h"
#include "engine/ui/button.h"

/// A button that ignores a tap that turned into a drag: once the finger has gone more than
/// `dragThreshold` screen pixels from where it pressed, the release no longer clicks (cards in a
/// swiped carousel).
class DragIgonreButton : public engine::Button, public engine::DragHandler {
public:
    float dragThreshold = 10.f;  ///< Screen pixels.

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;
    [[nodiscard]] bool IsDrag() const { return isDrag; }

private:
    bool isDrag = false;
    engine::Vec2 startPos{0.f};
};
