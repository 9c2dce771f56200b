#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "gameplay/character/input/buttons_movement_provider.h"
#include "gameplay/character/input/character_input_provider.h"
#include "gameplay/character/input/movement_controls_selector.h"
#include "gameplay/character/input/on_screen_controls.h"

namespace Lumiro::Character {

/// The on-screen controls of the level's interface: a plain stick, a crisp stick and two buttons, one of
/// them shown at a time ("Joystick", "CrispJoystick", "Buttons"; "Buttons" at first, not kept between
/// runs), and a jump control wired to OnJumpButtonDown and OnJumpButtonUp.
class CharacterMobileInputProvider final : public engine::Component, public ICharacterInputProvider {
public:
    struct Settings {
        JoystickInput* joystick = nullptr;  ///< Components of the interface; not owned.
        JoystickInput* crispJoystick = nullptr;
        Controlls::ButtonsMovementProvider* buttonsMovementProvider = nullptr;
        /// Maps the summed force in [-1, 1]; the identity by default.
        engine::Curve sensitivityCurve = engine::Curve::Linear(-1.f, -1.f, 1.f, 1.f);
    };

    CharacterMobileInputProvider() = default;
    explicit CharacterMobileInputProvider(Settings settings) : settings(std::move(settings)) {}

    [[nodiscard]] bool IsJump() override { return isJump; }
    /// The sticks' and the buttons' forces summed every time, clamped, then through the sensitivity curve.
    [[nodiscard]] float GetHorizontalMoveForce() override;

    void OnJumpButtonDown() { isJump = true; }
    void OnJumpButtonUp() { isJump = false; }

    /// Hides every scheme, then shows the chosen one.
    void SetupJoystick();
    void SetupCrispJoystick();
    void SetupButtonsMovementProvider();

    [[nodiscard]] std::span<const MovementControlsSelector> ControlsSelectors() const {
        return controlsSelectors;
    }
    [[nodiscard]] Settings& GetSettings() { return settings; }

protected:
    void OnCreate() override;

private:
    void DisableAllControls();
    static void SetShown(engine::Component* control, bool shown);

    Settings settings;
    std::vector<MovementControlsSelector> controlsSelectors;
    bool isJump = false;
};

}  // namespace Lumiro::Character
