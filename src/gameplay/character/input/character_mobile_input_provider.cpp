/*
 * Sums whichever on-screen controls exist into one force and switches between three movement
 * schemes by activating their scene objects. OnCreate registers one selector per scheme and shows
 * the buttons; choosing a selector later runs the matching setup method, which hides the other
 * schemes first.
 */
#include "gameplay/character/input/character_mobile_input_provider.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Lumiro::Character {

void CharacterMobileInputProvider::OnCreate() {
    controlsSelectors.clear();
    // The callbacks capture this, so a selector, or a copy of one, must not be used after the
    // provider is gone.
    controlsSelectors.emplace_back("Joystick", [this] { SetupJoystick(); });
    controlsSelectors.emplace_back("CrispJoystick", [this] { SetupCrispJoystick(); });
    controlsSelectors.emplace_back("Buttons", [this] { SetupButtonsMovementProvider(); });
    SetupButtonsMovementProvider();
}

float CharacterMobileInputProvider::GetHorizontalMoveForce() {
    float sum = 0.f;
    if (settings.joystick) sum += settings.joystick->Horizontal();
    if (settings.crispJoystick) sum += settings.crispJoystick->Horizontal();
    if (settings.buttonsMovementProvider) sum += settings.buttonsMovementProvider->GetHorizontalMoveForce();
    // Clamping comes before the curve, so the curve is asked only for inputs in [-1, 1]; its
    // result is not clamped again here.
    return settings.sensitivityCurve.Evaluate(std::clamp(sum, -1.f, 1.f));
}

void CharacterMobileInputProvider::SetShown(engine::Component* control, bool shown) {
    if (control) control->GetObject().SetActive(shown);
}

void CharacterMobileInputProvider::DisableAllControls() {
    SetShown(settings.joystick, false);
    SetShown(settings.crispJoystick, false);
    SetShown(settings.buttonsMovementProvider, false);
}

void CharacterMobileInputProvider::SetupJoystick() {
    DisableAllControls();
    SetShown(settings.joystick, true);
}

void CharacterMobileInputProvider::SetupCrispJoystick() {
    DisableAllControls();
    SetShown(settings.crispJoystick, true);
}

void CharacterMobileInputProvider::SetupButtonsMovementProvider() {
    DisableAllControls();
    SetShown(settings.buttonsMovementProvider, true);
}

}  // namespace Lumiro::Character
