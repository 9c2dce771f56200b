/*
 * Holds jump for one finger and keeps the button's image under it. An accepted press calls
 * OnJumpButtonDown; a lift event, a touch found missing in OnUpdate and a disable all lead to Let,
 * which puts the image back and calls OnJumpButtonUp. Let clears the state that its callers test,
 * so the same press is not ended twice.
 */
#include "gameplay/character/controls/jump_button_ui.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/character/input/character_mobile_input_provider.h"

namespace Lumiro::UI {

void JumpButtonUI::OnStart() {
    if (jumpButtonImageRect) initialButtonPosition = jumpButtonImageRect->AnchoredPosition();
}

void JumpButtonUI::Follow(engine::Vec2 screen, bool clampX) {
    auto* zone = GetObject().Get<engine::RectTransform>();
    if (!zone || !jumpButtonImageRect) return;
    auto local = zone->ScreenToLocal(screen);
    if (!local) return;
    engine::Rect bounds = zone->GetRect();
    engine::Vec2 at = *local;
    // Only x is held to the zone: with bounds from -200 to 200, a finger at 260 leaves the image
    // at 200, while y follows freely.
    if (clampX) at.x = std::clamp(at.x, bounds.min.x, bounds.max.x);
    jumpButtonImageRect->SetAnchoredPosition(at);
}

void JumpButtonUI::OnPointerDown(engine::PointerEvent& e) {
    if (isPressed) return;
    // The image sits inside the zone, so it is ignored here and does not count as covering it.
    if (!GetEngine().GetUi().IsTopElement(e.position, GetObject(), {&jumpButtonImageRect->GetObject()}))
        return;
    isPressed = true;
    pointer = e.pointerId;
    engine::Object& image = jumpButtonImageRect->GetObject();
    // A scale tween stopped halfway would leave the image at an odd size, hence the reset to 1.
    // The fade from ControlsButtonEffect targets the graphic, not this object.
    GetEngine().GetTweens().KillTarget(&image);
    image.SetLocalScale(engine::Vec2(1.f));
    if (auto* zone = GetObject().Get<engine::RectTransform>(); zone && zone->ContainsScreenPoint(e.position))
        Follow(e.position, false);
    if (inputProvider) inputProvider->OnJumpButtonDown();
}

void JumpButtonUI::OnUpdate() {
    if (!isPressed) return;
    const engine::Touch* touch = GetEngine().GetInput().FindTouch(pointer);
    if (!touch || !touch->Down()) {
        Let();
        return;
    }
    Follow(touch->position, true);
}

void JumpButtonUI::OnPointerUp(engine::PointerEvent& e) {
    if (e.pointerId == pointer) Let();
}

void JumpButtonUI::OnDisable() {
    // Without this the provider would get a jump press with no matching release.
    if (isPressed) Let();
}

void JumpButtonUI::Let() {
    isPressed = false;
    pointer = -1;
    if (jumpButtonImageRect) jumpButtonImageRect->SetAnchoredPosition(initialButtonPosition);
    if (inputProvider) inputProvider->OnJumpButtonUp();
}

}  // namespace Lumiro::UI
