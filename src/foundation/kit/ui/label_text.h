#pragma once

#include "foundation/kit/text_label.h"

namespace engine {
class Label;
}

namespace Brindle {

/// The kit's TextLabel over the interface toolkit's label on the same object: what the kit and the
/// utilities write (the version line, counters, pop-ins) shows there. Without a label the text reads
/// empty, the colour white, and writes go nowhere.
class LabelText final : public TextLabel {
public:
    void SetText(std::string_view text) override;
    [[nodiscard]] std::string Text() const override;
    [[nodiscard]] engine::Color Color() const override;
    void SetColor(engine::Color color) override;

private:
    [[nodiscard]] engine::Label* Label() const;
};

}  // namespace Brindle
