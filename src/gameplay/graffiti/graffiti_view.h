#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "gameplay/character/fsm/character_hooks.h"
#include "gameplay/graffiti/cooldown_view.h"

namespace Lumiro::UI {

/// The level's graffiti button with its cooldown. The cat's death and the cooldown turn it off.
class GraffitiView final : public engine::Component, public Character::FSM::IGraffitiButton {
public:
    GraffitiView(engine::Button& button, CooldownView& cooldownView)
        : button(&button), cooldownView(&cooldownView) {}

    [[nodiscard]] engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] UI::CooldownView* CooldownView() const { return cooldownView.Get(); }
    void SetInteractable(bool value) override;

private:
    engine::Handle<engine::Button> button;
    engine::Handle<UI::CooldownView> cooldownView;
};

}  // namespace Lumiro::UI
