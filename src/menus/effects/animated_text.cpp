/*
 * Shows short-lived label copies, each tracked in `floating` with its home position and its
 * tweens. Play makes a new copy each time, while PlayAmount restarts the copy showing the sum as
 * long as the merge window runs. Both end up in Animate, whose fade destroys the copy when it
 * completes. Entries of destroyed copies stay in the list until the next MakeCopy.
 */
#include "menus/effects/animated_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/kit/ui_tweens.h"

// Needs a live template, which both callers check. The returned reference points into `floating`,
// so it holds only until the next call changes that vector.
AnimatedText::Floating& AnimatedText::MakeCopy(std::string_view text) {
    engine::Label* prefab = settings.textPrefab.Get();
    engine::Object& copy = GetObject().CreateChild("AnimatedText");
    auto& rect = copy.Add<engine::RectTransform>();
    if (auto* from = prefab->GetObject().Get<engine::RectTransform>()) {
        rect.SetAnchors(from->AnchorMin(), from->AnchorMax());
        rect.SetPivot(from->Pivot());
        rect.SetSizeDelta(from->SizeDelta());
        rect.SetAnchoredPosition(from->AnchoredPosition());
    }
    auto& label = copy.Add<engine::Label>(text, prefab->Format().fontSize);
    label.EditFormat() = prefab->Format();
    label.effects = prefab->effects;
    label.SetColor(prefab->GetColor());
    label.SetRaycastTarget(false);
    label.SetText(text);
    // Starting from zero lets the pop grow the text out of nothing.
    copy.SetLocalScale(0.f);
    copy.SetLocalRotation(0.f);
    copy.Add<engine::CanvasGroup>(1.f);

    std::erase_if(floating, [](const Floating& f) { return !f.copy; });
    floating.push_back({&copy, rect.AnchoredPosition(), {}});
    Animate(floating.back());
    return floating.back();
}

void AnimatedText::Stop(Floating& f) {
    for (engine::Tween& tween : f.tweens) tween.Kill();
    f.tweens.clear();
}

engine::Tween AnimatedText::FadeAway(engine::Object& copy, float seconds) {
    engine::Handle<engine::Object> handle = &copy;
    return engine::FadeTo(*copy.Get<engine::CanvasGroup>(), 0.f, seconds)
        .SetOwner(*this)
        .OnComplete([handle] {
            if (handle) handle->Destroy();
        });
}

void AnimatedText::Animate(Floating& f) {
    // The old fade has to go before a restart, since its completion would destroy the copy that is
    // being shown again.
    Stop(f);
    engine::Object& copy = *f.copy;
    auto& rect = *copy.Get<engine::RectTransform>();
    auto& group = *copy.Get<engine::CanvasGroup>();
    group.SetAlpha(1.f);

    float angle = GetEngine().GetRandom().Range(-settings.rotationAngle, settings.rotationAngle);
    engine::Tweener& tweens = GetEngine().GetTweens();
    // With the defaults a new copy grows from 0 to 1.2 in 0.3 s and settles at 1 in another 0.1 s;
    // a restarted one begins from its present scale.
    engine::Sequence scale = tweens.CreateSequence();
    scale.Append(engine::ScaleTo(copy, 1.2f, settings.popDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::ScaleTo(copy, 1.f, settings.bounceDuration).SetEase(engine::Ease::InOutSine));
    scale.SetOwner(*this);
    engine::Sequence tilt = tweens.CreateSequence();
    tilt.Append(engine::RotateTo(copy, angle, settings.popDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::RotateTo(copy, 0.f, settings.bounceDuration).SetEase(engine::Ease::InOutSine));
    tilt.SetOwner(*this);

    // The copy rises from its own anchored place (its local position is not laid out yet); one that
    // starts over glides back down to it during its pop first.
    engine::Sequence rise = tweens.CreateSequence();
    if (rect.AnchoredPosition() != f.home)
        rise.Append(
            Lumiro::UI::Kit::AnchorMoveTo(rect, f.home, settings.popDuration).SetEase(engine::Ease::OutQuad));
    // The fade, not the rise, sets the lifetime. By default a restarted copy away from home spends
    // 0.3 s gliding back, so its 1 s fade ends it 0.7 s into the rise.
    rise.Append(Lumiro::UI::Kit::AnchorMoveTo(rect, f.home + settings.floatOffset, settings.floatDuration)
                    .SetEase(engine::Ease::OutQuad));
    rise.SetOwner(*this);
    f.tweens = {scale, tilt, rise, FadeAway(copy, settings.floatDuration)};
}

void AnimatedText::HurryOthers(const engine::Object* keep) {
    for (Floating& f : floating) {
        engine::Object* copy = f.copy.Get();
        if (!copy || copy == keep) continue;
        // Stopping first keeps the long fade and the movement from running beside the short fade.
        Stop(f);
        f.tweens.push_back(FadeAway(*copy, settings.hurryDuration));
    }
}

engine::Label* AnimatedText::Play(std::string_view text) {
    if (!settings.textPrefab) return nullptr;
    return MakeCopy(text).copy->Get<engine::Label>();
}

engine::Label* AnimatedText::PlayAmount(std::int64_t amount) {
    if (!settings.textPrefab) return nullptr;
    engine::Label* label = sumLabel.Get();
    auto shown = std::find_if(floating.begin(), floating.end(), [label](const Floating& f) {
        return label && f.copy.Get() == &label->GetObject();
    });
    // The window alone is not enough: if `mergeSeconds` exceeds `floatDuration`, the copy can be
    // gone while the window still runs.
    if (mergeWindow.IsActive() && shown != floating.end()) {
        // With the default 0.5 s window, amounts of 5 at 0 s, 0.4 s and 1.1 s read "+5", "+10" and
        // then "+5" on a new copy, the last gap being 0.7 s.
        sum += amount;
        label->SetText(fmt::format("+{}", sum));
        Animate(*shown);
    } else {
        sum = amount;
        Floating& made = MakeCopy(fmt::format("+{}", sum));
        engine::Object* copy = made.copy.Get();
        label = copy->Get<engine::Label>();
        sumLabel = label;
        // Copies made by Play are in the same list, so they are hurried away as well.
        HurryOthers(copy);
    }
    // The window restarts with each amount, so a steady run keeps merging however long it lasts.
    // Its callback is empty because only IsActive is read.
    mergeWindow.Kill();
    mergeWindow = GetEngine().GetTweens().DelayedCall(
        settings.mergeSeconds, [] {}, *this);
    return label;
}
