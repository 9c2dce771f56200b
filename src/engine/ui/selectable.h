#pragma once

#include <set>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;

/// The colours a control tints its graphic with, by state (multiplied into the graphic's colour).
struct ColorTints {
    Color normal = Color::White;
    Color highlighted = {0.95f, 0.95f, 0.95f, 1.f};  ///< A pointer is over it.
    Color pressed = {0.78f, 0.78f, 0.78f, 1.f};
    Color disabled = {0.6f, 0.6f, 0.6f, 0.6f};
};

/// Base of the controls: an interactable flag (and the canvas groups' say), the pointers pressing and
/// hovering it (each finger apart), and the tint of its target graphic for its state, applied after
/// each frame's late updates.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    ColorTints tints;
    /// The graphic tinted; unset: the first graphic on the control's own object.
    Handle<Graphic> targetGraphic;

    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Interactable, enabled, and no canvas group above forbids it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] State CurrentState() const;
    /// Whether a pointer that went down on it is still down over it.
    [[nodiscard]] bool IsPressed() const;
    [[nodiscard]] Graphic* TargetGraphic() const;
    /// Applies the state's tint now (also done once a frame).
    void ApplyTint();

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;

    /// Called when the interface selects or deselects it (text fields take the keyboard).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    void OnLateUpdate() override { ApplyTint(); }
    void OnDisable() override;

private:
    bool interactable = true;
    std::set<int> pressing;
    std::set<int> inside;
};

}  // namespace engine
