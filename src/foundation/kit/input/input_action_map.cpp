/*
 * Answers queries about named actions by looking the name up and polling the engine's input for
 * its keys or axis. An action holds either keys or an axis name, and a non-empty axis name marks
 * it as a value.
 */
#include "foundation/kit/input/input_action_map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"

namespace Brindle {

void InputActionMap::AddButton(std::string name, std::vector<std::string> keys) {
    actions.push_back({std::move(name), std::move(keys), {}});
}

void InputActionMap::AddValue(std::string name, std::string axis) {
    actions.push_back({std::move(name), {}, std::move(axis)});
}

// Linear search in binding order, so the first of two actions with the same name wins. The
// reference points into the vector and is invalidated if a later binding reallocates it.
const InputActionMap::Action& InputActionMap::Find(std::string_view name) const {
    auto it = std::find_if(actions.begin(), actions.end(), [&](const Action& a) { return a.name == name; });
    if (it == actions.end())
        throw std::invalid_argument("no input action \"" + std::string(name) +
                                    "\": bind it with AddButton or AddValue");
    return *it;
}

bool InputActionMap::IsPressed(std::string_view action) const {
    // Looked up before the enabled test, so a misspelt name throws even while the map is disabled.
    const Action& a = Find(action);
    if (!enabled) return false;
    if (!a.axis.empty()) return input.GetAxisRaw(a.axis) != 0.f;
    return std::any_of(a.keys.begin(), a.keys.end(), [&](const std::string& k) { return input.GetKey(k); });
}

bool InputActionMap::WasPressedThisFrame(std::string_view action) const {
    const Action& a = Find(action);
    if (!enabled) return false;
    // A value action has no keys, so this is false for it even when its axis moves.
    return std::any_of(a.keys.begin(), a.keys.end(),
                       [&](const std::string& k) { return input.GetKeyDown(k); });
}

float InputActionMap::ReadValue(std::string_view action) const {
    const Action& a = Find(action);
    if (!enabled) return 0.f;
    if (!a.axis.empty()) return input.GetAxis(a.axis);
    return IsPressed(action) ? 1.f : 0.f;
}

}  // namespace Brindle
