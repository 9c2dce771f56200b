/*
 * Moves the stick's background under the finger on a press and returns it to a resting point on
 * release. Presses and drags both reach the base class's DragHandling, which calls back into
 * HandleInput here before it limits the value.
 */
#include "gameplay/character/joysticks/dynamic_joystick.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

using engine::Vec2;

void DynamicJoystick::SetMovementBounds(engine::RectTransform* bounds) {
    movementBounds = bounds;
}

void DynamicJoystick::OnStart() {
    Joystick::OnStart();
    // Half the bounds' size is the resting anchored position: bounds of 400 by 300 give (200,
    // 150). Without bounds it stays (0, 0).
    if (auto* bounds = movementBounds.Get()) center = bounds->Size() * 0.5f;
}

void DynamicJoystick::SetBackground(Vec2 anchoredPosition) {
    engine::RectTransform* b = background.Get();
    if (!b) return;
    b->SetAnchoredPosition(anchoredPosition);
    b->ForceUpdate();
    KeepInsideBounds();
}

void DynamicJoystick::OnPointerDown(engine::PointerEvent& e) {
    // The background moves before the reading is taken, so a press starts near 0 unless the bounds
    // pushed the background back.
    SetBackground(ScreenPointToAnchoredPosition(e.position));
    if (IsActive()) DragHandling(e);
}

Vec2 DynamicJoystick::HandleInput(const JoystickInputData& data) {
    float m = glm::length(data.Input);
    Vec2 n = m > 1e-5f ? data.Input / m : Vec2(0.f);
    // This placement is provisional: PlaceHandle sets the handle again from the limited value
    // after this returns.
    if (auto* h = handle.Get()) h->SetAnchoredPosition(m * n * data.Radius);
    KeepInsideBounds();
    return data.Input;
}

void DynamicJoystick::KeepInsideBounds() {
    engine::RectTransform* bounds = movementBounds.Get();
    engine::RectTransform* b = background.Get();
    if (!bounds || !b) return;
    // Only the centre is tested, so the background's edges may hang over the bounds.
    if (bounds->ContainsScreenPoint(b->ScreenRect().Center())) return;
    auto corners = bounds->WorldCorners();  // bottom left, top left, top right, bottom right
    Vec2 at = b->GetObject().Position2();
    // std::clamp needs a low limit no greater than the high one; taking min and max of opposite
    // corners ensures that even for mirrored bounds.
    Vec2 clamped{
        std::clamp(at.x, std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)),
        std::clamp(at.y, std::min(corners[0].y, corners[2].y), std::max(corners[0].y, corners[2].y))};
    b->GetObject().SetPosition(clamped);
    b->ForceUpdate();
}

void DynamicJoystick::OnPointerUp(engine::PointerEvent& e) {
    if (auto* h = handle.Get()) h->SetAnchoredPosition(Vec2(0.f));
    if (auto* b = background.Get()) b->SetAnchoredPosition(center);
    Joystick::OnPointerUp(e);
}
