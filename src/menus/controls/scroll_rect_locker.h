#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class ScrollView;
}

namespace Lumiro::UI {

/// Holds the surrounding scroll view still while its own element is dragged (a slider in a scrolling
/// list): the scroll view is switched off from the drag's start to its end. It takes the scroll view on
/// its object or the nearest one above, and switches itself off when there is none.
class ScrollRectLocker final : public engine::Component,
                               public engine::BeginDragHandler,
                               public engine::DragHandler,
                               public engine::EndDragHandler {
public:
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent& e) override;
    [[nodiscard]] engine::ScrollView* ScrollRect() const { return scrollRect.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::ScrollView> scrollRect;
};

}  // namespace Lumiro::UI
