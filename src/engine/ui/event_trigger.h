#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Pointer events as signals, for code that reacts to an element without a component of its own
/// (a press effect, a sound on press).
class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerClickHandler {
public:
    Signal<PointerEvent&> Down, Up, Enter, Exit, Click;

    void OnPointerDown(PointerEvent& e) override { Down.Raise(e); }
    void OnPointerUp(PointerEvent& e) override { Up.Raise(e); }
    void OnPointerEnter(PointerEvent& e) override { Enter.Raise(e); }
    void OnPointerExit(PointerEvent& e) override { Exit.Raise(e); }
    void OnPointerClick(PointerEvent& e) override { Click.Raise(e); }
};

}  // namespace engine
