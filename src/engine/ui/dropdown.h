#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Label;
class Object;

/// A control that shows the chosen one of its options and, tapped, opens the list of them below
/// itself, over everything else on its screen. Choosing an item sets the value and closes the list; a
/// tap outside closes it unchanged. The list scrolls when it has more items than fit.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct Style {
        std::string panelSprite = "ui/builtin/rounded";
        Color panelColor = Color::White;
        Color itemColor = Color::Hex(0xf2ecffff);
        Color selectedColor = Color::Hex(0xffd45cff);
        Color textColor = Color::Hex(0x2b1d3aff);
        float itemHeight = 84.f;  ///< Canvas units.
        float fontSize = 36.f;
        int maxVisibleItems = 5;
    };
    Style style;

    /// Shows the chosen option's text.
    Handle<Label> captionLabel;
    Signal<int> OnValueChanged;

    void SetOptions(std::vector<std::string> values);
    [[nodiscard]] const std::vector<std::string>& Options() const { return options; }
    /// The chosen option's index (-1 with no options).
    [[nodiscard]] int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();
    /// The open list's object ("<name>List"), or nullptr.
    [[nodiscard]] Object* ListObject() const { return list.Get(); }

    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    std::vector<std::string> options;
    int value = -1;
    Handle<Object> list;
};

}  // namespace engine
