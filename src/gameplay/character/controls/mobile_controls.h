#pragma once

namespace engine {
class Dropdown;
class Object;
class Scene;
}  // namespace engine

class Joystick;

namespace Lumiro::Controlls {
class ButtonsMovementProvider;
class HoldButton;
}  // namespace Lumiro::Controlls

namespace Lumiro::UI {
class JumpButtonUI;
}

namespace Lumiro::Character {

class CharacterMobileInputProvider;

/// What the level's on-screen controls are made of.
struct MobileControls {
    engine::Object* canvas = nullptr;
    CharacterMobileInputProvider* provider = nullptr;
    Controlls::ButtonsMovementProvider* buttons = nullptr;
    Controlls::HoldButton* leftButton = nullptr;
    Controlls::HoldButton* rightButton = nullptr;
    Joystick* joystick = nullptr;       ///< The plain stick, on its touch area ("Joystick").
    Joystick* crispJoystick = nullptr;  ///< The stick that reads full left or right ("CrispJoystick").
    UI::JumpButtonUI* jump = nullptr;
    engine::Dropdown* schemes = nullptr;  ///< Only when asked for.
};

struct MobileControlsSettings {
    int sortingOrder = 10;        ///< Above the level's interface.
    bool schemeDropdown = false;  ///< A drop-down of the movement schemes at the top right.
    float buttonSize = 230.f;     ///< Canvas units (1920 x 1080 reference).
    float jumpButtonSize = 260.f;
    float stickSize = 300.f;
};

/// Builds the on-screen controls into `scene`: a screen canvas "MobileControls" with the two arrow
/// buttons at the bottom left ("LeftButton", "RightButton"), the two sticks' touch areas over the left
/// half, the jump zone over the bottom right with its button ("JumpButton"), and the
/// CharacterMobileInputProvider on the canvas. The two-button scheme is shown first. Bind the provider
/// with CharacterEssentialsInstaller.
MobileControls BuildMobileControls(engine::Scene& scene, const MobileControlsSettings& settings = {});

}  // namespace Lumiro::Character
