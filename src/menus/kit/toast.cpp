/*
 * Builds a pill-shaped message and drives its pop, hold and fade as one sequence. MakeToast wires
 * the label and leaves the pill inactive; Show wakes it, and the sequence's last step deactivates
 * it again.
 */
#include "menus/kit/toast.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_palette.h"
#include "menus/kit/text_styles.h"

namespace Lumiro::UI::Kit {

void Toast::Show(std::string_view message) {
    if (text) text->SetText(message);
    engine::Object& pill = GetObject();
    auto* group = pill.Get<engine::CanvasGroup>();
    if (!group) group = &pill.Add<engine::CanvasGroup>();
    // The old sequence has to stop before scale and alpha are reset, or its fade and closing
    // callback would still act on the new message.
    running.Kill();
    pill.SetActive(true);
    pill.SetLocalScale(0.6f);
    group->SetAlpha(1.f);
    engine::Sequence s = GetEngine().GetTweens().CreateSequence();
    s.Append(engine::ScaleTo(pill, 1.f, 0.25f).SetEase(engine::Ease::OutBack))
        .AppendInterval(holdSeconds)
        .Append(engine::FadeTo(*group, 0.f, 0.35f).SetEase(engine::Ease::InQuad))
        .AppendCallback([this] { GetObject().SetActive(false); });
    // The callback captures this, so the sequence is tied to the toast. With the default hold it
    // lasts 0.25 + 1.6 + 0.35 = 2.2 seconds.
    s.SetOwner(*this);
    running = s;
}

Toast& MakeToast(engine::UiElement& parent, std::string_view name, engine::Vec2 size) {
    engine::UiElement& pill =
        parent.Empty(name).Anchor(engine::Anchor::Center).Size(size.x, size.y).Sprite(Art::Pill);
    pill.Color(Palette::Outline.WithAlpha(0.92f));
    engine::UiElement& label = pill.Label("", std::string(name) + "Text")
                                   .Stretch({.left = 40.f, .right = 40.f, .top = 10.f, .bottom = 14.f});
    ApplyStyle(label.Get<engine::Label>(), TextStyles::Body);
    auto& toast = pill.GetObject().Add<Toast>();
    toast.SetLabel(&label.Get<engine::Label>());
    pill.GetObject().SetActive(false);
    return toast;
}

}  // namespace Lumiro::UI::Kit
