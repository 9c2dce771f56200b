/*
 * Decides whether a finger may take the stick, moves the stick under it if needed and hands the
 * press to the Joystick. The accepted finger's id is kept until it lifts; meanwhile other presses
 * and lifts are ignored. The position stored on start is the one the stick returns to.
 */
#include "gameplay/character/controls/joystick_controller.h"

#include <set>

#include <glm/common.hpp>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/character/controls/joystick.h"

namespace Lumiro::UI {

void JoystickController::OnStart() {
    if (stick) initialJoystickPosition = stick->AnchoredPosition();
    FindTargets();
}

void JoystickController::FindTargets() {
    // A filled set ends the call, so it can run from OnStart and again on a press.
    if (!targetObjects.empty()) return;
    if (!interactionBounds) interactionBounds = GetObject().Get<engine::RectTransform>();
    for (const auto& bounds : {interactionBounds, movementBounds})
        if (bounds) targetObjects.insert(&bounds->GetObject());
}

void JoystickController::OnPointerDown(engine::PointerEvent& e) {
    if (!joystick || pointer >= 0) return;
    FindTargets();  // a press may come before the first frame
    std::set<const engine::Object*> ours;
    if (stick) stick->GetObject().ForEachInTree([&ours](engine::Object& o) { ours.insert(&o); });
    const engine::UiSystem& ui = GetEngine().GetUi();
    bool onTarget = false;
    for (const engine::Object* target : targetObjects) {
        // The stick's own elements lie over the area and must not count as covering it. The target
        // is taken back out of the ignored set in case it belongs to the stick's tree.
        std::set<const engine::Object*> ignored = ours;
        ignored.erase(target);
        onTarget = onTarget || ui.IsTopElement(e.position, *target, ignored);
    }
    if (!onTarget) return;
    const bool resting = movementBounds && movementBounds->ContainsScreenPoint(e.position);
    // The resting area wins where the two overlap: the stick is then pressed without being moved.
    if (interactionBounds && stick && !resting && interactionBounds->ContainsScreenPoint(e.position)) {
        if (auto local = interactionBounds->ScreenToLocal(e.position)) {
            engine::Rect bounds = interactionBounds->GetRect();
            engine::Vec2 half = stick->Size() * 0.5f;
            engine::Vec2 lo = bounds.min + half;
            engine::Vec2 hi = glm::max(bounds.max - half, lo);
            stick->SetAnchoredPosition(glm::clamp(*local, lo, hi));
            // The press below measures the finger against the stick's background, so the new
            // position must already be in force.
            stick->ForceUpdate();
        }
    }
    pointer = e.pointerId;
    joystick->Press(e.pointerId, e.position);
}

void JoystickController::OnPointerUp(engine::PointerEvent& e) {
    if (e.pointerId != pointer) return;
    pointer = -1;
    if (!joystick) return;
    joystick->Release(e.pointerId);
    if (stick) stick->SetAnchoredPosition(initialJoystickPosition);
}

}  // namespace Lumiro::UI
