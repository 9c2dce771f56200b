#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
}

namespace Lumiro::UI {

/// The race settings' choice of on-screen controls: the two arrows ("Buttons"), a stick ("Joystick")
/// or a stick that reads full left or right ("CrispJoystick"). Each scheme has a button; the one in
/// use is green, the others violet. The choice is kept in the preference "ControlsScheme" and put back
/// at the start of every race.
class ControlsChoice final : public engine::Component {
public:
    static constexpr const char* PreferenceKey = "ControlsScheme";

    struct Option {
        std::string scheme;  ///< A scheme name of the level's CharacterMobileInputProvider.
        engine::Handle<engine::Button> button;
    };

    explicit ControlsChoice(std::vector<Option> options) : options(std::move(options)) {}

    /// Shows `scheme` and keeps it for the next races; an unknown name changes nothing.
    void Choose(const std::string& scheme);
    [[nodiscard]] const std::string& Current() const { return current; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();

    std::vector<Option> options;
    std::string current;
};

}  // namespace Lumiro::UI
