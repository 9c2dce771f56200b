/*
 * Routes pointer events to the stick through one flag. A press counts only if the topmost UI
 * object under it is in targetObjects, the set filled in OnStart from the two areas; it then sets
 * isDown, and drags and releases are forwarded only while that flag is up. OnStart also records
 * the stick's anchored position, which OnPointerUp writes back.
 */
#include "gameplay/character/joysticks/joystick_controller.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/character/joysticks/joystick.h"

namespace Lumiro::UI {

JoystickController::JoystickController(Joystick* stick, engine::RectTransform* interaction,
                                       engine::RectTransform* movement)
    : joystick(stick), interactionBounds(interaction), movementBounds(movement) {}

void JoystickController::OnStart() {
    if (auto* stick = joystick.Get())
        if (auto* rect = stick->GetObject().Get<engine::RectTransform>())
            initialJoystickPosition = rect->AnchoredPosition();
    targetObjects.clear();
    if (auto* r = interactionBounds.Get()) targetObjects.insert(&r->GetObject());
    if (auto* r = movementBounds.Get()) targetObjects.insert(&r->GetObject());
}

void JoystickController::OnPointerDown(engine::PointerEvent& e) {
    engine::Object* top = GetEngine().GetUi().TopmostAt(e.position);
    if (!top || !targetObjects.contains(top)) return;
    Joystick* stick = joystick.Get();
    engine::RectTransform* interaction = interactionBounds.Get();
    engine::RectTransform* movement = movementBounds.Get();
    bool inInteraction = interaction && interaction->ContainsScreenPoint(e.position);
    bool inMovement = movement && movement->ContainsScreenPoint(e.position);
    // A press inside movementBounds skips this block: the stick neither moves nor gets
    // OnPointerDown from here, yet isDown is still set below, so its drags are forwarded.
    if (stick && inInteraction && !inMovement) {
        engine::Object& stickObject = stick->GetObject();
        auto* parent = stickObject.Parent() ? stickObject.Parent()->Get<engine::RectTransform>() : nullptr;
        auto local = parent ? parent->ScreenToLocal(e.position) : std::nullopt;
        if (local) {
            stickObject.SetLocalPosition(engine::Vec3(*local, 0.f));
            // Refreshed before the stick receives the press, so that a stick measuring from its
            // rect sees the new place.
            if (auto* rect = stickObject.Get<engine::RectTransform>()) rect->ForceUpdate();
        }
        stick->OnPointerDown(e);
    }
    isDown = true;
}

void JoystickController::OnDrag(engine::PointerEvent& e) {
    if (!isDown) return;
    if (Joystick* stick = joystick.Get()) stick->OnDrag(e);
}

void JoystickController::OnPointerUp(engine::PointerEvent& e) {
    if (isDown) {
        if (Joystick* stick = joystick.Get()) {
            // The resting position is restored before the release is forwarded, and only for a
            // press accepted earlier.
            if (auto* rect = stick->GetObject().Get<engine::RectTransform>()) {
                rect->SetAnchoredPosition(initialJoystickPosition);
                rect->ForceUpdate();
            }
            stick->OnPointerUp(e);
        }
    }
    isDown = false;
}

}  // namespace Lumiro::UI
