/*
 * Builds two parallel lists, panels and tab buttons, from a container's children, ties each button
 * to its panel by a click listener and selects the first pair. Selecting resets every panel and
 * button before setting the chosen ones.
 */
#include "menus/controls/submenu.h"

#include <set>
#include <stdexcept>

#include "engine/scene/object.h"
#include "menus/widgets/button_with_text.h"

namespace Lumiro::UI {

void Submenu::Construct() {
    if (settings.useSubmenus) InitializeSubmenus();
}

void Submenu::InitializeSubmenus() {
    clicks.clear();
    submenus.clear();
    submenuButtons.clear();
    // Counting down keeps the remaining indices valid if a destroyed child leaves the list at
    // once, and the test stops before the unsigned index wraps: three children are visited as 2,
    // 1, 0.
    if (engine::Object* buttons = settings.submenusButtonsContainer.Get())
        for (size_t i = buttons->ChildCount(); i-- > 0;) buttons->Child(i).Destroy();

    engine::Object* panels = settings.submenusContainer.Get();
    if (!panels) return;
    std::set<std::string> names;
    for (size_t i = 0; i < panels->ChildCount(); ++i) {
        Submenu* child = panels->Child(i).Get<Submenu>();
        if (!child) continue;
        if (!names.insert(child->SubmenuName()).second)
            throw std::logic_error("[" + GetObject().Name() +
                                   "] -> There is few submenus with same name: " + child->SubmenuName());
        submenus.emplace_back(child);
    }
    engine::Object* buttons = settings.submenusButtonsContainer.Get();
    for (auto& submenu : submenus) {
        ButtonWithText* button =
            buttons && settings.submenuButtonPrefab ? settings.submenuButtonPrefab(*buttons) : nullptr;
        // A null button is stored too, so that the same index means the same tab in both lists.
        submenuButtons.emplace_back(button);
        if (!button) continue;
        button->SetText(submenu->SubmenuName());
        // The listener captures handles by value; the loop's reference points into `submenus` and
        // would dangle once that list is rebuilt.
        engine::Handle<Submenu> tab = submenu;
        engine::Handle<ButtonWithText> handle = button;
        clicks.emplace_back(button->Click.Connect(*this, [this, tab, handle] {
            if (tab && handle) OnSubmenuPanelClick(*tab, *handle);
        }));
    }
    // When the first panel has no button nothing is selected, and the panels keep the active state
    // they had.
    if (!submenus.empty() && submenus.front() && submenuButtons.front())
        OnSubmenuPanelClick(*submenus.front(), *submenuButtons.front());
}

void Submenu::OnSubmenuPanelClick(Submenu& submenu, ButtonWithText& submenuButton) {
    for (auto& s : submenus)
        if (s) s->GetObject().SetActive(false);
    submenu.GetObject().SetActive(true);
    for (auto& b : submenuButtons)
        if (b) b->SetInteractable(true);
    submenuButton.SetInteractable(false);
}

}  // namespace Lumiro::UI
