/*
 * Switches its object's local scale between two absolute values on pointer down and up, with the
 * resting one read once at creation.
 */
#include "menus/controls/button_scaler.h"

#include "engine/scene/object.h"
#include "engine/ui/event_trigger.h"

namespace Lumiro::UI {

void ButtonScaler::OnCreate() {
    originalScale = GetObject().LocalScale();
    auto* trigger = GetObject().Get<engine::EventTrigger>();
    if (!trigger) trigger = &GetObject().Add<engine::EventTrigger>();
    down = trigger->Down.Connect(*this, [this](engine::PointerEvent&) { OnPointerDown(); });
    up = trigger->Up.Connect(*this, [this](engine::PointerEvent&) { OnPointerUp(); });
}

void ButtonScaler::OnPointerDown() {
    // The scale is set, not multiplied: a repeated press adds nothing, and an object resting at
    // 0.5 goes to 1.1, not 0.55.
    GetObject().SetLocalScale(increasedScale);
}

void ButtonScaler::OnPointerUp() {
    GetObject().SetLocalScale(originalScale);
}

}  // namespace Lumiro::UI
