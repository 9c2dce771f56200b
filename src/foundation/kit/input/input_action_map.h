#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Input;
}

namespace Brindle {

/// A collection of named actions read from the engine's input: buttons bound to keys and values bound
/// to the engine's named axes. While disabled every action reads as released and 0. A game derives its
/// own map that binds its actions in its constructor and hands it to an InputService. The input must
/// outlive it.
class InputActionMap {
public:
    explicit InputActionMap(engine::Input& input) : input(input) {}
    virtual ~InputActionMap() = default;
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    /// A button held while any of `keys` (SDL key names) is.
    void AddButton(std::string name, std::vector<std::string> keys);
    /// A value in [-1, 1] read from the engine's axis of that name.
    void AddValue(std::string name, std::string axis);

    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    [[nodiscard]] bool Enabled() const { return enabled; }

    /// Held now. An unknown action throws std::invalid_argument naming it.
    [[nodiscard]] bool IsPressed(std::string_view action) const;
    /// Pressed in this frame.
    [[nodiscard]] bool WasPressedThisFrame(std::string_view action) const;
    /// The bound axis's value (0 for a button that is not held, 1 for one that is).
    [[nodiscard]] float ReadValue(std::string_view action) const;

private:
    struct Action {
        std::string name;
        std::vector<std::string> keys;
        std::string axis;
    };
    [[nodiscard]] const Action& Find(std::string_view name) const;

    engine::Input& input;
    std::vector<Action> actions;
    bool enabled = false;
};

}  // namespace Brindle
