#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace VantorelSpace {

enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

/// Where a localised text is shown: read and write the label's text.
struct TextTarget {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    [[nodiscard]] explicit operator bool() const { return get && set; }
};

/// Shows a kit text on a label: on its first frame it looks `key` up and writes the text, transformed;
/// a key the table lacks keeps the label's designed text (transformed all the same).
class VantorelLocalizationText final : public engine::Component {
public:
    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    TextTarget textComponent;  ///< The label; unset: the TextTarget a sibling VantorelTextLabel offers.

protected:
    void OnStart() override;
};

/// A label's text as a component, for objects whose label has no richer home yet.
class VantorelTextLabel final : public engine::Component {
public:
    std::string text;
    [[nodiscard]] TextTarget Target() {
        return {[this] { return text; }, [this](const std::string& t) { text = t; }};
    }
};

}  // namespace VantorelSpace
