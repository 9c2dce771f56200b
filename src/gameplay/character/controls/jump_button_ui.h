#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
}

namespace Lumiro::Character {
class CharacterMobileInputProvider;
}

namespace Lumiro::UI {

/// The on-screen jump control: a zone (on this object) in which the jump button's image sits. A finger
/// landing anywhere in the zone holds jump and brings the image under it; the image follows the
/// finger across the zone while held and goes back when it lifts. A finger landing on another element
/// that covers the zone is ignored. One finger at a time, so a second finger can steer.
class JumpButtonUI final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    JumpButtonUI(engine::RectTransform& jumpButtonImageRect,
                 Character::CharacterMobileInputProvider* inputProvider)
        : jumpButtonImageRect(jumpButtonImageRect), inputProvider(inputProvider) {}

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    [[nodiscard]] bool IsPressed() const { return isPressed; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Follow(engine::Vec2 screen, bool clampX);
    void Let();

    engine::Handle<engine::RectTransform> jumpButtonImageRect;
    Character::CharacterMobileInputProvider* inputProvider;  ///< Not owned: the level's interface.
    engine::Vec2 initialButtonPosition{0.f};
    bool isPressed = false;
    int pointer = -1;
};

}  // namespace Lumiro::UI
