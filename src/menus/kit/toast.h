#pragma once

#include <string_view>

#include "engine/core/math.h"

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
class UiElement;
}  // namespace engine

namespace Lumiro::UI::Kit {

/// A short message in a pill that pops up, stays `holdSeconds` and fades ("Reward is not available at
/// the moment"). Its object is the pill; the text is its label. A new message replaces the shown one.
class Toast final : public engine::Component {
public:
    float holdSeconds = 1.6f;

    void SetLabel(engine::Label* label) { text = label; }
    void Show(std::string_view message);
    [[nodiscard]] engine::Label* Label() const { return text.Get(); }

private:
    engine::Handle<engine::Label> text;
    engine::Tween running;
};

/// A toast named `name` at the middle of `parent`, hidden until shown; `size` in reference units.
Toast& MakeToast(engine::UiElement& parent, std::string_view name = "Toast",
                 engine::Vec2 size = {1100.f, 110.f});

}  // namespace Lumiro::UI::Kit
