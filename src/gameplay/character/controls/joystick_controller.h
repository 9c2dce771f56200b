#pragma once

#include <set>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

class Joystick;

namespace engine {
class RectTransform;
}

namespace Lumiro::UI {

/// The touch area of a stick: a finger landing anywhere in `interactionBounds` brings the stick under
/// the finger (kept inside the area) and presses it; a finger landing in `movementBounds` (the stick's
/// resting area) presses it where it is. When the finger lifts the stick goes back to its resting
/// place. A finger landing on another element that covers the area is left to that element.
class JoystickController final : public engine::Component,
                                 public engine::PointerDownHandler,
                                 public engine::PointerUpHandler {
public:
    struct Bounds {
        engine::RectTransform* interactionBounds = nullptr;  ///< Null: this object's rectangle.
        engine::RectTransform* movementBounds = nullptr;     ///< Null: none.
    };

    /// `stick` is the element that is moved under the finger (the stick's background and handle sit in it).
    JoystickController(Joystick& joystick, engine::RectTransform& stick) : joystick(joystick), stick(stick) {}
    JoystickController(Joystick& joystick, engine::RectTransform& stick, Bounds bounds)
        : joystick(joystick),
          stick(stick),
          interactionBounds(bounds.interactionBounds),
          movementBounds(bounds.movementBounds) {}

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void OnStart() override;

private:
    void FindTargets();

    engine::Handle<Joystick> joystick;
    engine::Handle<engine::RectTransform> stick;
    engine::Handle<engine::RectTransform> interactionBounds;
    engine::Handle<engine::RectTransform> movementBounds;
    std::set<const engine::Object*> targetObjects;  ///< A press must land on one of these first.
    engine::Vec2 initialJoystickPosition{0.f};
    int pointer = -1;
};

}  // namespace Lumiro::UI
