#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A control that raises OnClick when a pointer presses and releases on it while it is interactable.
/// Its graphic shows the state: normal, highlighted, pressed and disabled tints.
class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> OnClick;
    /// Clicks it from code, as a tap would (nothing while not interactable).
    void Press();
    void OnPointerClick(PointerEvent& e) override;
};

}  // namespace engine
