/*
 * Edits one line of text held as code points and converts to UTF-8 for callers, signals and
 * labels. Focus and Blur only ask the interface to change its selection; OnSelect and OnDeselect
 * then switch `focused` and the system's text input. While focused, OnUpdate applies the frame's
 * typing and keys, and OnLateUpdate copies the result to the label before placing the caret from
 * its layout. `caretIndex` must stay between 0 and the text's length, so code that shortens the
 * text also moves the caret.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/text/text_system.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

std::string TextField::Text() const {
    return EncodeUtf8(text);
}

void TextField::SetText(std::string_view utf8) {
    SetTextWithoutNotify(utf8);
    OnValueChanged.Raise(Text());
}

void TextField::SetTextWithoutNotify(std::string_view utf8) {
    text = DecodeUtf8(utf8);
    // Text over the limit is cut without notice: with a limit of 3, "Hello" becomes "Hel" and a
    // caret at 5 moves to 3.
    if (characterLimit > 0 && text.size() > static_cast<size_t>(characterLimit))
        text.resize(static_cast<size_t>(characterLimit));
    caretIndex = std::min(caretIndex, text.size());
}

void TextField::SetCaretIndex(size_t index) {
    caretIndex = std::min(index, text.size());
    blink = 0.f;
}

void TextField::Focus() {
    if (IsInteractable()) GetEngine().GetUi().Select(this);
}

void TextField::Blur() {
    // Checked first so that blurring this field doesn't deselect another control.
    if (GetEngine().GetUi().Selected() == this) GetEngine().GetUi().Select(nullptr);
}

void TextField::OnSelect() {
    focused = true;
    caretIndex = text.size();
    blink = 0.f;
    GetEngine().GetInput().SetTextInputActive(true);
}

void TextField::OnDeselect() {
    // Keeps OnEndEdit to one call for each edit.
    if (!focused) return;
    focused = false;
    GetEngine().GetInput().SetTextInputActive(false);
    OnEndEdit.Raise(Text());
}

void TextField::OnDisable() {
    Blur();
    Selectable::OnDisable();
}

void TextField::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Focus comes before the caret is set, because OnSelect puts it at the end of the text.
    Focus();
    SetCaretIndex(CaretFromPoint(e.position));
}

void TextField::OnPointerClick(PointerEvent&) {}

// Compares only x, measured from the label's left edge, and keeps the earlier of two equally near
// stops. With no label, text or local point the caret goes to the end.
size_t TextField::CaretFromPoint(Vec2 screen) const {
    Label* label = textLabel.Get();
    if (!label || text.empty()) return text.size();
    auto local = label->Rect().ScreenToLocal(screen);
    if (!local) return text.size();
    const TextLayout& layout = label->Layout();
    float x = local->x - label->Rect().GetRect().min.x;
    // The caret stop nearest the point, mapped from its byte back to a code point index.
    std::string utf8 = Text();
    std::vector<std::uint32_t> offsets;
    std::u32string decoded;
    DecodeUtf8(utf8, decoded, &offsets);
    size_t best = text.size();
    float bestDistance = INFINITY;
    for (const CaretStop& stop : layout.carets) {
        float d = std::abs(stop.x - x);
        if (d >= bestDistance) continue;
        bestDistance = d;
        // In "éa" the letters start at bytes 0 and 2, so a stop at byte 2 gives index 1, and one
        // at byte 3, the end, gives 2.
        auto it = std::lower_bound(offsets.begin(), offsets.end(), stop.sourceByte);
        best = static_cast<size_t>(it - offsets.begin());
    }
    return std::min(best, text.size());
}

void TextField::Insert(std::u32string_view typed) {
    bool changed = false;
    for (char32_t c : typed) {
        if (c < 0x20 || c == 0x7f) continue;  // no line breaks or control characters in one line
        // The rest of the typed text is dropped once the limit is reached. Whatever went in is
        // reported by a single Changed after the loop.
        if (characterLimit > 0 && text.size() >= static_cast<size_t>(characterLimit)) break;
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(caretIndex), c);
        ++caretIndex;
        changed = true;
    }
    if (changed) Changed();
}

void TextField::Changed() {
    blink = 0.f;
    OnValueChanged.Raise(Text());
}

void TextField::OnUpdate() {
    if (!focused) return;
    // A field that is switched off during an edit ends the edit and skips this frame's input.
    if (!IsInteractable()) {
        Blur();
        return;
    }
    const Input& input = GetEngine().GetInput();
    if (!input.Text().empty()) Insert(DecodeUtf8(input.Text()));
    if (input.GetKeyDown("Backspace") && caretIndex > 0) {
        text.erase(caretIndex - 1, 1);
        --caretIndex;
        Changed();
    }
    if (input.GetKeyDown("Delete") && caretIndex < text.size()) {
        text.erase(caretIndex, 1);
        Changed();
    }
    // The check for zero matters: the index is unsigned, so 0 - 1 would wrap round and be clamped
    // to the end. Right needs no check, as SetCaretIndex clamps it.
    if (input.GetKeyDown("Left") && caretIndex > 0) SetCaretIndex(caretIndex - 1);
    if (input.GetKeyDown("Right")) SetCaretIndex(caretIndex + 1);
    if (input.GetKeyDown("Home")) SetCaretIndex(0);
    if (input.GetKeyDown("End")) SetCaretIndex(text.size());
    // Escape ends the edit just as Return does; the typed text stays.
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter") || input.GetKeyDown("Escape")) Blur();
}

void TextField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    Label* label = textLabel.Get();
    if (label) {
        // Typed markup has to show as plain characters.
        if (label->Format().richText) label->EditFormat().richText = false;
        std::string shown = Text();
        if (label->Text() != shown) label->SetText(shown);
    }
    if (Label* p = placeholder.Get()) {
        bool show = text.empty() && !focused;
        if (p->Enabled() != show) p->SetEnabled(show);
    }
    blink += GetTime().unscaledDeltaTime;
    PlaceCaret();
}

void TextField::PlaceCaret() {
    Graphic* c = caret.Get();
    if (!c) return;
    // Shown for the first half of each period: at 0.5 s, a `blink` of 0.7 hides the caret and 1.2
    // shows it. Edits and caret moves reset `blink`, so the caret is visible right after them.
    bool visible = focused && std::fmod(blink, caretBlinkSeconds * 2.f) < caretBlinkSeconds;
    if (c->Enabled() != visible) c->SetEnabled(visible);
    Label* label = textLabel.Get();
    if (!label || !visible) return;
    // The label's text may have been set just before this, and the stops have to belong to it.
    label->Refresh();
    const TextLayout& layout = label->Layout();
    Rect box = label->Rect().GetRect();
    float lineHeight = GetEngine().GetUi().Text().LineAdvance(label->Format());
    // Used when no stop applies, as in an empty field: the line is centred in height and x follows
    // the label's alignment.
    float x = 0.f, top = (box.Size().y - lineHeight) * 0.5f;
    if (label->Format().horizontal == HorizontalAlign::Center) x = box.Size().x * 0.5f;
    if (label->Format().horizontal == HorizontalAlign::Right) x = box.Size().x;
    std::uint32_t byte =
        static_cast<std::uint32_t>(EncodeUtf8(std::u32string_view(text).substr(0, caretIndex)).size());
    // Takes the last stop at or before the caret's byte; leaving at the first later one relies on
    // the stops being in byte order.
    for (const CaretStop& stop : layout.carets) {
        if (stop.sourceByte > byte) break;
        x = stop.x;
        if (stop.line >= 0 && static_cast<size_t>(stop.line) < layout.lines.size())
            top = layout.lines[static_cast<size_t>(stop.line)].top;
    }
    RectTransform& r = c->Rect();
    r.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta({std::max(3.f, label->Format().fontSize * 0.08f), lineHeight * 0.9f});
    // The anchor is the parent's top left and y points up, hence the minus: a line with top 10 and
    // height 40 puts the caret's centre at -30.
    r.SetAnchoredPosition({x, -(top + lineHeight * 0.5f)});
}

}  // namespace engine
