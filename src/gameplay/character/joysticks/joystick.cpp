/*
 * Turns pointer positions into a stick value and places the handle to match. A press or drag goes
 * through DragHandling, which measures the finger against the background, passes the reading to
 * HandleInput, limits the result and moves the handle. The stored input stays unsnapped; snapping
 * is applied when an axis is read. OnStart has to run first, because DragHandling does nothing
 * without the canvas found there.
 */
#include "gameplay/character/joysticks/joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using engine::Vec2;

namespace {

/// The centre of an element on the screen, pixels from the top left.
Vec2 ScreenCenter(const engine::RectTransform& r) {
    return r.ScreenRect().Center();
}

}  // namespace

void Joystick::SetParts(engine::RectTransform* backgroundRect, engine::RectTransform* handleRect) {
    background = backgroundRect;
    handle = handleRect;
}

void Joystick::SetHandleRange(float value) {
    settings.handleRange = std::abs(value);
}

void Joystick::OnStart() {
    // A range given through the constructor bypasses SetHandleRange, so its sign is dropped here
    // too.
    settings.handleRange = std::abs(settings.handleRange);
    baseRect = GetObject().Get<engine::RectTransform>();
    canvas = GetObject().GetInParent<engine::Canvas>();
    if (!canvas) engine::Log::Error("The Joystick is not placed inside a canvas");
    if (auto* b = background.Get()) b->SetPivot(Vec2(0.5f));
    if (auto* h = handle.Get()) {
        // Centred anchors and pivot make anchored position (0, 0) the middle of the handle's
        // parent, which PlaceHandle and OnPointerUp rely on.
        h->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        h->SetPivot(Vec2(0.5f));
        h->SetAnchoredPosition(Vec2(0.f));
    }
}

void Joystick::OnPointerDown(engine::PointerEvent& e) {
    if (IsActive()) DragHandling(e);
}

void Joystick::OnDrag(engine::PointerEvent& e) {
    DragHandling(e);
}

void Joystick::DragHandling(const engine::PointerEvent& e) {
    engine::RectTransform* b = background.Get();
    if (!IsActive() || !b || !canvas) return;
    Vec2 at = ScreenCenter(*b);
    Vec2 radius = b->Size() * 0.5f;
    // Screen pixels grow downwards; the stick's y grows upwards.
    Vec2 handleVector{e.position.x - at.x, at.y - e.position.y};
    // The finger is in pixels but the size is in canvas units. A background 200 wide at scale 2
    // has a pixel radius of 200, so a finger 100 pixels to the right reads 0.5. A radius of 0
    // reads 0 instead of dividing by zero.
    Vec2 scaledRadius = radius * canvas->ScaleFactor();
    Vec2 raw{scaledRadius.x > 0.f ? handleVector.x / scaledRadius.x : 0.f,
             scaledRadius.y > 0.f ? handleVector.y / scaledRadius.y : 0.f};
    JoystickInputData data(at, e.position, radius, handleVector, scaledRadius,
                           raw * settings.handleSensitivity);
    input = HandleInput(data);
    FormatInput();
    PlaceHandle();
}

Vec2 Joystick::HandleInput(const JoystickInputData& data) {
    return data.Input;
}

void Joystick::FormatInput() {
    float length = glm::length(input);
    // Only values outside the unit circle are shortened, so gentle tilts keep their strength: (3,
    // 4) becomes (0.6, 0.8).
    if (length > 1.f) input = length > 1e-5f ? input / length : Vec2(0.f);
    // The unused axis is dropped after limiting, so (1, 1) with Horizontal leaves about 0.71, not
    // 1.
    if (settings.axisOptions == AxisOptions::Horizontal) input.y = 0.f;
    if (settings.axisOptions == AxisOptions::Vertical) input.x = 0.f;
}

void Joystick::PlaceHandle() {
    engine::RectTransform* b = background.Get();
    engine::RectTransform* h = handle.Get();
    if (!b || !h) return;
    // The half width serves both axes, so the handle travels a circle on a square background.
    h->SetAnchoredPosition(input * (b->Size().x * 0.5f) * settings.handleRange);
}

void Joystick::OnPointerUp(engine::PointerEvent& /*e*/) {
    if (!IsActive()) return;
    input = Vec2(0.f);
    if (auto* h = handle.Get()) h->SetAnchoredPosition(Vec2(0.f));
}

float Joystick::Horizontal() const {
    return settings.snapX ? SnapFloat(input.x, true) : input.x;
}

float Joystick::Vertical() const {
    return settings.snapY ? SnapFloat(input.y, false) : input.y;
}

float Joystick::SnapFloat(float value, bool horizontal) const {
    if (value == 0.f) return value;
    float sign = value > 0.f ? 1.f : -1.f;
    // With a single axis kept, FormatInput has zeroed the other, so the sign alone decides: 0.2
    // reads as 1.
    if (settings.axisOptions != AxisOptions::Both) return sign;
    float lengths = glm::length(input);  // times the up vector's length, 1
    float angle = 0.f;
    // The angle runs from 0 (straight up) to 180 (straight down), the same on both sides. Rounding
    // could push the ratio just past 1, where acos gives NaN, hence the clamp.
    if (lengths >= 1e-15f) angle = std::acos(std::clamp(input.y / lengths, -1.f, 1.f)) * engine::Rad2Deg;
    // Near vertical the horizontal axis reads 0, and near horizontal the vertical one does. At 45
    // degrees both pass, so (0.3, 0.3) snaps to (1, 1).
    if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    return angle <= 67.5f || angle >= 112.5f ? sign : 0.f;
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const {
    engine::RectTransform* base = baseRect.Get();
    engine::RectTransform* b = background.Get();
    if (!base || !b) return Vec2(0.f);
    auto local = base->ScreenToLocal(screenPosition);
    if (!local) return Vec2(0.f);
    Vec2 size = base->Size();
    // Adding pivot times size measures the point from the rectangle's lower left corner;
    // subtracting the anchor makes it an offset from there. With width 400, pivot 0.5, anchor 0
    // and local x 50, the result is 250.
    return *local - b->AnchorMax() * size + base->Pivot() * size;
}
