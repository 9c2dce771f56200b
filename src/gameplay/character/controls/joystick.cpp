/*
 * Turns one finger's screen position into a stick value and a handle position. Press records the
 * finger and takes the first reading; OnUpdate then looks the touch up each frame and either drags
 * to it or releases the stick. Snapping is applied when an axis is read, not when it is stored, so
 * the handle still moves smoothly on a snapping stick.
 */
#include "gameplay/character/controls/joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

Joystick::Joystick(engine::RectTransform& background, engine::RectTransform& handle, Settings settings)
    : background(background), handle(handle), settings(settings) {
    this->settings.handleRange = std::abs(settings.handleRange);
}

void Joystick::SetHandleRange(float value) {
    settings.handleRange = std::abs(value);
}

void Joystick::OnStart() {
    if (!GetObject().GetInParent<engine::Canvas>())
        engine::Log::Error("The Joystick is not placed inside a canvas");
}

// With a single axis the sign alone decides, so 0.01 reads 1. With both, the angle from straight
// up (0 to 180 degrees) picks the sectors: input (0.1, 0.9) is about 6 degrees off, so horizontal
// reads 0 and vertical 1, while (0.5, 0.5) is at 45 degrees and both read 1.
float Joystick::Snap(float value, bool horizontal) const {
    if (value == 0.f) return 0.f;
    float sign = value > 0.f ? 1.f : -1.f;
    if (settings.axisOptions != AxisOptions::Both) return sign;
    float lengths = glm::length(input);
    float angle = 0.f;
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(glm::dot(input, {0.f, 1.f}) / lengths, -1.f, 1.f)) * engine::Rad2Deg;
    if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    return angle <= 67.5f || angle >= 112.5f ? sign : 0.f;
}

float Joystick::Horizontal() const {
    return settings.snapX ? Snap(input.x, true) : input.x;
}

float Joystick::Vertical() const {
    return settings.snapY ? Snap(input.y, false) : input.y;
}

void Joystick::Press(int pointerId, engine::Vec2 screen) {
    if (!IsActiveAndEnabled()) return;
    pointer = pointerId;
    Drag(screen);
}

void Joystick::Release(int pointerId) {
    // The lift of a finger that does not hold the stick changes nothing.
    if (pointerId != pointer) return;
    pointer = -1;
    input = engine::Vec2(0.f);
    if (handle) handle->SetAnchoredPosition(engine::Vec2(0.f));
}

void Joystick::OnUpdate() {
    if (pointer < 0) return;
    const engine::Touch* touch = GetEngine().GetInput().FindTouch(pointer);
    if (!touch || !touch->Down()) {
        // Release is virtual, so a DynamicJoystick also recentres its background when the touch
        // disappears or the component is disabled.
        Release(pointer);
        return;
    }
    Drag(touch->position);
}

void Joystick::OnDisable() {
    if (pointer >= 0) Release(pointer);
}

engine::Vec2 Joystick::HandleInput(const JoystickInputData& data) {
    return data.Input;
}

void Joystick::Drag(engine::Vec2 screen) {
    if (!background || !handle) return;
    auto local = background->ScreenToLocal(screen);
    if (!local) return;
    JoystickInputData data;
    data.BackgroundPosition = background->GetObject().Position2();
    data.EventPosition = screen;
    data.Radius = background->Size() * 0.5f;
    data.HandleVector = *local;
    data.ScaledRadius = data.Radius;
    // The floor keeps a background of zero size from causing a division by zero.
    engine::Vec2 safeRadius = glm::max(data.ScaledRadius, engine::Vec2(1e-3f));
    // For a background 200 wide at sensitivity 1, a finger 50 to the right gives 0.5. At 150 it
    // gives 1.5, which is shortened to 1 below, and with a handle range of 1 the handle stops at
    // 100.
    data.Input = settings.handleSensitivity * *local / safeRadius;
    engine::Vec2 value = HandleInput(data);
    float length = glm::length(value);
    if (length > 1.f) value = length > 1e-5f ? value / length : engine::Vec2(0.f);
    // The unused axis is dropped after the shortening, so a far diagonal drag leaves about 0.71 on
    // a horizontal stick, not 1.
    if (settings.axisOptions == AxisOptions::Horizontal) value.y = 0.f;
    if (settings.axisOptions == AxisOptions::Vertical) value.x = 0.f;
    input = value;
    handle->SetAnchoredPosition(input * (background->Width() * 0.5f) * settings.handleRange);
}

void DynamicJoystick::Press(int pointerId, engine::Vec2 screen) {
    if (!IsActiveAndEnabled() || !background) return;
    // The background lands under the finger, kept inside the stick's own rectangle.
    if (auto* own = GetObject().Get<engine::RectTransform>()) {
        if (auto local = own->ScreenToLocal(screen)) {
            engine::Rect area = own->GetRect();
            engine::Vec2 half = background->Size() * 0.5f;
            // If the background is larger than the area, the upper bound is raised to the lower
            // one, because clamp needs its bounds in order.
            engine::Vec2 at = glm::clamp(*local, area.min + half, glm::max(area.max - half, area.min + half));
            background->SetAnchoredPosition(at);
            // Joystick::Press below converts the finger through this rectangle at once, so the
            // move must take effect first.
            background->ForceUpdate();
        }
    }
    Joystick::Press(pointerId, screen);
}

void DynamicJoystick::Release(int pointerId) {
    Joystick::Release(pointerId);
    if (background && !IsHeld()) background->SetAnchoredPosition(engine::Vec2(0.f));
}
