#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on-off control: a click flips it and raises OnValueChanged. Its check graphic shows while it is
/// on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Signal<bool> OnValueChanged;
    /// Shown while on (a tick, a knob on the right).
    Handle<Graphic> checkGraphic;

    [[nodiscard]] bool IsOn() const { return on; }
    void SetIsOn(bool value);
    /// Sets the state without raising OnValueChanged.
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* Group() const;

    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    bool on = false;
    Handle<ToggleGroup> group;
};

/// Toggles of which at most one is on (exactly one unless switching off is allowed): tabs, choices.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;
    /// The toggles of the group, in the order they joined.
    [[nodiscard]] std::vector<Toggle*> Toggles() const;
    /// The first toggle that is on, or nullptr.
    [[nodiscard]] Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle& t);
    void Remove(Toggle& t);
    void TurnedOn(Toggle& t);
    std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
