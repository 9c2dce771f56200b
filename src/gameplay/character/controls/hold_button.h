#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "gameplay/character/input/on_screen_controls.h"

namespace Lumiro::Controlls {

/// An on-screen button that is down for as long as a finger that pressed it stays on the screen,
/// wherever the finger slides: a thumb rolling off the arrow does not stop the cat. Several fingers
/// may hold it; it is up when the last one lifts.
class HoldButton final : public engine::Selectable, public Character::IHoldButton {
public:
    [[nodiscard]] bool IsDown() const override { return IsInteractable() && !fingers.empty(); }
    void SetInteractable(bool value) override { engine::Selectable::SetInteractable(value); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    std::vector<int> fingers;
};

}  // namespace Lumiro::Controlls
