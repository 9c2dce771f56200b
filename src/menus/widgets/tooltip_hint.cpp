/*
 * Shows a text on a pill sized to fit it, and fades the whole in and out through a CanvasGroup.
 * Show sets the order: it stops the earlier fade, sets the text, sizes the pill and starts the new
 * fade. The text has to come before the sizing, which measures the label.
 */
#include "menus/widgets/tooltip_hint.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/text/utf8.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::UI {

void TooltipHint::SetParts(engine::Label* text, engine::RectTransform* background) {
    hintText = text;
    backgroundRect = background;
}

float TooltipHint::DisplaySeconds(std::string_view utf8Text) {
    auto units = static_cast<float>(engine::Utf16Length(utf8Text));
    return std::clamp(units / 30.f + 0.5f, 1.2f, 5.f);
}

std::string TooltipHint::Text() const {
    return hintText ? hintText->Text() : std::string();
}

void TooltipHint::EnsureCreated() {
    if (hintCanvasGroup) return;
    hintCanvasGroup = GetObject().Get<engine::CanvasGroup>();
    if (!hintCanvasGroup) hintCanvasGroup = &GetObject().Add<engine::CanvasGroup>();
}

void TooltipHint::Show(std::string_view text) {
    EnsureCreated();
    running.Kill();
    // Also ends tweens on the group that `running` doesn't hold, so that no two work on its alpha
    // at once.
    GetEngine().GetTweens().KillTarget(hintCanvasGroup);
    if (hintText) hintText->SetText(text);
    AdjustBackgroundSize();
    StartShowAnimation(DisplaySeconds(text));
}

void TooltipHint::AdjustBackgroundSize() {
    if (!hintText || !backgroundRect) return;
    float screenWidth = 1920.f;
    if (auto* rect = GetObject().Get<engine::RectTransform>())
        if (engine::Canvas* canvas = rect->GetCanvas()) screenWidth = canvas->RootCanvas().Size().x;
    // Two thirds of the root canvas width, so 1280 with the fallback of 1920; the padding comes on
    // top.
    engine::Vec2 preferred = hintText->PreferredSize(2.f * screenWidth / 3.f);
    backgroundRect->SetSize(preferred + settings.padding);
}

void TooltipHint::StartShowAnimation(float displaySeconds) {
    // Set before the object is activated, so that it doesn't appear at its earlier opacity.
    hintCanvasGroup->SetAlpha(0.f);
    GetObject().SetActive(true);
    engine::CanvasGroup* group = hintCanvasGroup;
    float fade = settings.fadeSeconds;
    running = engine::FadeTo(*group, 1.f, fade).SetEase(engine::Ease::OutQuad).SetOwner(*this);
    // The reading time is the delay of the fade-out. `running` then holds that second tween, so a
    // new Show can stop it even while it waits.
    running.OnComplete([this, group, fade, displaySeconds] {
        running = engine::FadeTo(*group, 0.f, fade)
                      .SetEase(engine::Ease::InQuad)
                      .SetDelay(displaySeconds)
                      .SetOwner(*this)
                      .OnComplete([this] { GetObject().SetActive(false); });
    });
}

}  // namespace Lumiro::UI
