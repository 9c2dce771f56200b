/*
 * Forwards text and colour to the toolkit's label on the same object. The label is looked up on
 * each call and not kept, so there is no stored pointer to go stale.
 */
#include "foundation/kit/ui/label_text.h"

#include "engine/ui/label.h"

namespace Brindle {

engine::Label* LabelText::Label() const {
    return GetObject().Get<engine::Label>();
}

void LabelText::SetText(std::string_view text) {
    if (engine::Label* l = Label()) l->SetText(text);
}

std::string LabelText::Text() const {
    engine::Label* l = Label();
    return l ? l->Text() : std::string();
}

engine::Color LabelText::Color() const {
    engine::Label* l = Label();
    return l ? l->GetColor() : engine::Color::White;
}

void LabelText::SetColor(engine::Color color) {
    if (engine::Label* l = Label()) l->SetColor(color);
}

}  // namespace Brindle
