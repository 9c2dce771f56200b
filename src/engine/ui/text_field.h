#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Label;

/// A one-line text entry: a tap focuses it (the host opens the system's text input), typed UTF-8 goes
/// in at the caret, Backspace and Delete remove characters, Left, Right, Home and End move the caret,
/// Return or Escape ends the edit, and so does a tap elsewhere. Characters are code points: a nickname
/// in Cyrillic or Japanese counts one per letter against `characterLimit`.
class TextField : public Selectable, public PointerClickHandler {
public:
    /// The label that shows the text (its rich text is turned off), the label shown while the text is
    /// empty, and the caret (a thin image, a child of the text label).
    Handle<Label> textLabel;
    Handle<Label> placeholder;
    Handle<Graphic> caret;
    int characterLimit = 0;  ///< Code points; 0 for no limit.
    float caretBlinkSeconds = 0.5f;

    Signal<const std::string&> OnValueChanged;
    /// Raised with the text when an edit ends (Return, Escape, focus lost).
    Signal<const std::string&> OnEndEdit;

    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);
    [[nodiscard]] bool IsFocused() const { return focused; }
    void Focus();
    /// Ends the edit.
    void Blur();
    /// The caret's place in code points from the start.
    [[nodiscard]] size_t CaretIndex() const { return caretIndex; }
    void SetCaretIndex(size_t index);

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Insert(std::u32string_view typed);
    void Changed();
    void PlaceCaret();
    [[nodiscard]] size_t CaretFromPoint(Vec2 screen) const;

    std::u32string text;
    size_t caretIndex = 0;
    bool focused = false;
    float blink = 0.f;
};

}  // namespace engine
