/*
 * Fills the drop-down once from the provider's schemes, then turns a choice back into a scheme by
 * comparing names.
 */
#include "gameplay/character/controls/controls_selector.h"

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "gameplay/character/input/character_mobile_input_provider.h"

namespace Lumiro::UI {

ControlsSelector::ControlsSelector(Character::CharacterMobileInputProvider& inputProvider,
                                   engine::Dropdown& controlsDropdown)
    : inputProvider(inputProvider), controlsDropdown(controlsDropdown) {}

void ControlsSelector::OnCreate() {
    engine::Dropdown* dropdown = controlsDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> names;
    int current = -1;
    for (const auto& selector : inputProvider.ControlsSelectors()) {
        // The size before the push is the index this name is about to get: 2 for the third scheme.
        if (selector.Name == inputProvider.CurrentScheme()) current = static_cast<int>(names.size());
        names.push_back(selector.Name);
    }
    dropdown->SetOptions(std::move(names));
    // Set silently and before the handler is connected, so showing the current scheme does not
    // select it again. When no name matches, current stays -1 and no value is set here.
    if (current >= 0) dropdown->SetValueWithoutNotify(current);
    dropdown->OnValueChanged.Connect(*this, [this](int index) { OnValueChanged(index); });
}

void ControlsSelector::OnValueChanged(int index) {
    engine::Dropdown* dropdown = controlsDropdown.Get();
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->Options().size())) return;
    // The index is only good for the option list; the text found there is what identifies the
    // scheme.
    const std::string& text = dropdown->Options()[static_cast<size_t>(index)];
    for (const auto& selector : inputProvider.ControlsSelectors())
        if (selector.Name == text) selector.Select();
}

}  // namespace Lumiro::UI
