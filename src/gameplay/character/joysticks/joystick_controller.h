#pragma once

#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

class Joystick;

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::UI {

/// The touch area around a stick: a finger that lands in `interactionBounds` but outside the stick's
/// resting area (`movementBounds`) brings the stick under it; the finger's drags and release go to the
/// stick, and the stick goes back to its place when the finger lifts. Touches on anything drawn over
/// the area are left alone.
class JoystickController final : public engine::Component,
                                 public engine::PointerDownHandler,
                                 public engine::DragHandler,
                                 public engine::PointerUpHandler {
public:
    JoystickController() = default;
    JoystickController(Joystick* joystick, engine::RectTransform* interactionBounds,
                       engine::RectTransform* movementBounds);

    [[nodiscard]] bool IsDown() const { return isDown; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void OnStart() override;

private:
    engine::Handle<Joystick> joystick;
    engine::Handle<engine::RectTransform> interactionBounds;
    engine::Handle<engine::RectTransform> movementBounds;
    engine::Vec2 initialJoystickPosition{0.f};
    std::set<const engine::Object*> targetObjects;
    bool isDown = false;
};

}  // namespace Lumiro::UI
