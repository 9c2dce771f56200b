#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Brindle {

/// A displayed text as the kit and the game's utilities use it: its text and its colour. Its object's
/// local scale and active flag are the label's scale and visibility. A label of the UI toolkit is seen
/// through TextLabelOf on the same object.
class TextLabel : public engine::Component {
public:
    virtual void SetText(std::string_view text) = 0;
    [[nodiscard]] virtual std::string Text() const = 0;
    [[nodiscard]] virtual engine::Color Color() const = 0;
    virtual void SetColor(engine::Color color) = 0;
};

/// What TextLabelOf needs of a label component.
template <class L>
concept LabelLike = std::derived_from<L, engine::Component> && requires(L& l, const L& cl, engine::Color c) {
    l.SetText(std::string_view{});
    { cl.Text() } -> std::convertible_to<std::string>;
    { cl.Color() } -> std::convertible_to<engine::Color>;
    l.SetColor(c);
};

/// Forwards to the label of type L on its own object (add it beside that label). Without one, the text
/// reads empty and writes go nowhere.
template <LabelLike L>
class TextLabelOf final : public TextLabel {
public:
    void SetText(std::string_view text) override {
        if (L* l = Label()) l->SetText(text);
    }
    [[nodiscard]] std::string Text() const override {
        L* l = Label();
        return l ? std::string(l->Text()) : std::string();
    }
    [[nodiscard]] engine::Color Color() const override {
        L* l = Label();
        return l ? engine::Color(l->Color()) : engine::Color::White;
    }
    void SetColor(engine::Color color) override {
        if (L* l = Label()) l->SetColor(color);
    }

private:
    [[nodiscard]] L* Label() const { return GetObject().template Get<L>(); }
};

}  // namespace Brindle
