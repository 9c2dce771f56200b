#pragma once

#include "engine/scene/handle.h"
#include "gameplay/character/joysticks/joystick.h"

/// A stick whose background jumps to where the finger lands, kept inside `movementBounds`, and goes
/// back to the middle of the bounds when the finger lifts.
class DynamicJoystick final : public Joystick {
public:
    using Joystick::Joystick;

    void SetMovementBounds(engine::RectTransform* bounds);
    /// Moves the background (anchored position), then keeps it inside the bounds.
    void SetBackground(engine::Vec2 anchoredPosition);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void OnStart() override;
    engine::Vec2 HandleInput(const JoystickInputData& data) override;

private:
    void KeepInsideBounds();

    engine::Handle<engine::RectTransform> movementBounds;
    engine::Vec2 center{0.f};
};
