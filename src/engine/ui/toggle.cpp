/*
 * Keeps an on-off state, its check graphic and its group in step. Clicks and both setters meet in
 * Set, which may refuse to turn off a group's last active toggle, then stores the state, shows or
 * hides the check, lets the group turn the others off, and raises the signal last. The group holds
 * handles and skips those whose toggle is gone.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    ToggleGroup* g = group.Get();
    if (!value && g && !g->allowSwitchOff && g->ActiveToggle() == this) {
        // The last one on stays on.
        bool other = false;
        for (Toggle* t : g->Toggles())
            if (t != this && t->IsOn()) other = true;
        if (!other) return;
    }
    // Stored before TurnedOn, so that the others find this one on when they are turned off and the
    // guard above lets them go.
    on = value;
    if (Graphic* check = checkGraphic.Get()) check->SetEnabled(on);
    if (on && g) g->TurnedOn(*this);
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.Get()) old->Remove(*this);
    group = g;
    if (g) {
        g->Add(*this);
        if (on) g->TurnedOn(*this);
    }
}

ToggleGroup* Toggle::Group() const {
    return group.Get();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::OnLateUpdate() {
    // Puts the check right when it was enabled or disabled from elsewhere, or assigned late.
    if (Graphic* check = checkGraphic.Get(); check && check->Enabled() != on) check->SetEnabled(on);
    Selectable::OnLateUpdate();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get()) g->Remove(*this);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> list;
    for (const auto& t : toggles)
        if (Toggle* p = t.Get()) list.push_back(p);
    return list;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Lifted for the loop, as otherwise the last active toggle would refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Add(Toggle& t) {
    if (std::none_of(toggles.begin(), toggles.end(), [&](const Handle<Toggle>& h) { return h.Get() == &t; }))
        toggles.emplace_back(&t);
}

void ToggleGroup::Remove(Toggle& t) {
    std::erase_if(toggles, [&](const Handle<Toggle>& h) { return h.Get() == &t || !h; });
}

void ToggleGroup::TurnedOn(Toggle& t) {
    for (Toggle* other : Toggles())
        if (other != &t && other->IsOn()) other->SetIsOn(false);
}

}  // namespace engine
