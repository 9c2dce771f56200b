#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

namespace Lumiro::UI {

/// A short message on a pill that fades in, stays a time that grows with its length and fades out. A
/// refused action shows its reason here. Inactive while hidden; a new Show replaces the message at
/// once and starts over from the fade-in.
class TooltipHint final : public engine::Component {
public:
    struct Settings {
        engine::Vec2 padding{40.f, 20.f};  ///< Canvas units added around the text's preferred size.
        float fadeSeconds = 0.4f;          ///< Each way.
    };

    TooltipHint() = default;
    explicit TooltipHint(Settings settings) : settings(settings) {}

    /// `hintText` is the message's label, `backgroundRect` the pill sized around it; both below the
    /// tooltip's object.
    void SetParts(engine::Label* hintText, engine::RectTransform* backgroundRect);

    void Show(std::string_view text);

    /// Seconds a message stays at full opacity: length / 30 + 0.5, kept within 1.2 to 5, the length in
    /// UTF-16 code units (a message of up to 21 stays 1.2 s, one of 135 or more 5 s).
    [[nodiscard]] static float DisplaySeconds(std::string_view utf8Text);
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] engine::CanvasGroup* Group() const { return hintCanvasGroup; }

private:
    void EnsureCreated();
    void AdjustBackgroundSize();
    void StartShowAnimation(float displaySeconds);

    Settings settings;
    engine::Handle<engine::Label> hintText;
    engine::Handle<engine::RectTransform> backgroundRect;
    engine::CanvasGroup* hintCanvasGroup = nullptr;
    engine::Tween running;
};

}  // namespace Lumiro::UI
