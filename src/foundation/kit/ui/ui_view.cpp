/*
 * Runs the show and hide animations of a view. Show cancels a pending hide, activates the object
 * and starts its tweens; Hide starts the reverse tweens and counts them, and the last one to end
 * calls FinishHide, which deactivates or destroys the object. The flag `hiding` ties these
 * together: it is set by Hide, and cleared by FinishHide or by CancelHide when a show comes first.
 */
#include "foundation/kit/ui/ui_view.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/audio/sound_service.h"

namespace Brindle {

void UIView::OnCreate() {
    canvasGroup = GetObject().Get<engine::CanvasGroup>();
}

bool UIView::IsActive() const {
    return GetObject().ActiveInHierarchy();
}

void UIView::PlaySound(const std::shared_ptr<AudioData>& sound) const {
    if (settings.soundService) settings.soundService->PlaySound(sound);
}

// Leaves the delayed callbacks alone; the hide's callback is ended separately by CancelHide.
void UIView::StopAnimations() {
    alphaTween.Kill();
    scaleTween.Kill();
    alphaTween = {};
    scaleTween = {};
}

void UIView::CancelHide() {
    if (!hiding) return;
    hideCallback.Kill();
    hideCallback = {};
    hideTweensLeft = 0;
    hiding = false;
}

void UIView::Show() {
    // A hide still under way would deactivate the view it no longer hides.
    CancelHide();
    StopAnimations();
    // Activation comes before the canvas group is read: an object made inactive wakes on its first
    // activation, and OnCreate is what fills `canvasGroup`.
    GetObject().SetActive(true);
    PlaySound(settings.openSound);
    float duration = settings.duration;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(true);
        group->SetAlpha(0.f);
        alphaTween =
            engine::FadeTo(*group, 1.f, duration).SetEase(engine::Ease::Linear).SetUnscaled().SetOwner(*this);
    }
    if (engine::RectTransform* rect = settings.animated.Get()) {
        rect->GetObject().SetLocalScale(AnimScale);
        scaleTween = engine::ScaleTo(rect->GetObject(), engine::Vec2(1.f), duration)
                         .SetEase(engine::Ease::OutBack)
                         .SetUnscaled()
                         .SetOwner(*this);
    }
    if (OnShowAction) GetEngine().GetTweens().DelayedCall(duration, OnShowAction, *this, true);
}

void UIView::Hide() {
    if (!IsActive()) return;
    StopAnimations();
    PlaySound(settings.closeSound);
    float duration = settings.duration;
    hiding = true;
    hideTweensLeft = 0;
    // Each tween started below adds one to the count. With a group and an animated part it goes 2,
    // 1, 0, and only the second completion finishes the hide.
    auto finishOne = [this] {
        if (--hideTweensLeft == 0) FinishHide();
    };
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(false);
        ++hideTweensLeft;
        alphaTween = engine::FadeTo(*group, 0.f, duration)
                         .SetEase(engine::Ease::Linear)
                         .SetUnscaled()
                         .SetOwner(*this)
                         .OnComplete(finishOne);
    }
    if (engine::RectTransform* rect = settings.animated.Get()) {
        ++hideTweensLeft;
        scaleTween = engine::ScaleTo(rect->GetObject(), AnimScale, duration)
                         .SetEase(engine::Ease::InBack)
                         .SetUnscaled()
                         .SetOwner(*this)
                         .OnComplete(finishOne);
    }
    if (OnHideAction) hideCallback = GetEngine().GetTweens().DelayedCall(duration, OnHideAction, *this, true);
    // With neither tween started no completion will come, so the hide has to finish here.
    if (hideTweensLeft == 0) FinishHide();
}

void UIView::FinishHide() {
    // Lets a hide finish once only, and not after CancelHide has cleared the flag.
    if (!hiding) return;
    hiding = false;
    if (settings.destroyOnHide)
        GetObject().Destroy();
    else
        GetObject().SetActive(false);
}

}  // namespace Brindle
