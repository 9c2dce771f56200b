#include "menus/effects/animated_text.h"

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/kit/ui_tweens.h"

engine::Label* AnimatedText::Play(std::string_view text) {
    engine::Label* prefab = settings.textPrefab.Get();
    if (!prefab) return nullptr;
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
    copy.SetLocalScale(0.f);
    copy.SetLocalRotation(0.f);
    auto& group = copy.Add<engine::CanvasGroup>(1.f);

    float angle = GetEngine().GetRandom().Range(-settings.rotationAngle, settings.rotationAngle);
    engine::Tweener& tweens = GetEngine().GetTweens();
    engine::Sequence scale = tweens.CreateSequence();
    scale.Append(engine::ScaleTo(copy, 1.2f, settings.popDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::ScaleTo(copy, 1.f, settings.bounceDuration).SetEase(engine::Ease::InOutSine));
    scale.SetOwner(*this);
    engine::Sequence tilt = tweens.CreateSequence();
    tilt.Append(engine::RotateTo(copy, angle, settings.popDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::RotateTo(copy, 0.f, settings.bounceDuration).SetEase(engine::Ease::InOutSine));
    tilt.SetOwner(*this);

    // The copy rises from its own anchored place: its local position is not laid out yet.
    Lumiro::UI::Kit::AnchorMoveTo(rect, rect.AnchoredPosition() + settings.floatOffset,
                                  settings.floatDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(*this);
    engine::FadeTo(group, 0.f, settings.floatDuration).SetOwner(*this).OnComplete([&copy] {
        copy.Destroy();
    });
    return &label;
}
