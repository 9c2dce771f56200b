/*
 * Plays the popup for a newly won item. Each Show method picks one of two visuals and a title,
 * then calls Show, which resets the scales and animates everything in; the button registered by
 * Initialize calls Hide. The endless title pulse is the state that links the two: Show starts it
 * once the title has grown, and both Show and Hide have to kill it first.
 */
#include "menus/shops/get_reward_view.h"

#include "engine/core/ease.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menus/kit/ui_sound.h"
#include "menus/kit/ui_tweens.h"

namespace Lumiro::UI {

// The flag keeps a second call from connecting Hide to the button twice.
void GetRewardView::Initialize() {
    if (initialized) return;
    initialized = true;
    if (parts.getItButton) parts.getItButton->OnClick.Connect(*this, [this] { Hide(); });
}

// Both visuals share one holder, so showing one turns the other off; a picture from the previous
// reward would otherwise stay visible.
void GetRewardView::ShowSkinReward(const engine::SkinRef& skin) {
    if (parts.skeleton) {
        parts.skeleton->GetObject().SetActive(true);
        parts.skeleton->ShowSkin(skin);
    }
    if (parts.graffitiImage) parts.graffitiImage->GetObject().SetActive(false);
    if (parts.title) parts.title->SetText(SkinTitle);
    Show();
}

void GetRewardView::ShowGraffitiReward(const std::string& sprite) {
    if (parts.skeleton) parts.skeleton->GetObject().SetActive(false);
    if (parts.graffitiImage) {
        parts.graffitiImage->GetObject().SetActive(true);
        parts.graffitiImage->SetSprite(sprite);
    }
    if (parts.title) parts.title->SetText(GraffitiTitle);
    Show();
}

// Can be called again while the popup is still open or closing: old tweens are killed and the
// scales return to 0 before new ones start.
void GetRewardView::Show() {
    GetObject().SetActive(true);
    engine::Tweener& tweens = GetEngine().GetTweens();
    pulse.Kill();
    engine::Object* title = parts.title ? &parts.title->GetObject() : nullptr;
    engine::Object* button = parts.getItButton ? &parts.getItButton->GetObject() : nullptr;
    for (engine::Object* o : {parts.rewardHolder, title, button})
        if (o) {
            tweens.KillTarget(o);
            o->SetLocalScale(0.f);
        }
    if (parts.canvasGroup) {
        // Also ends a fade-out still running from Hide, whose completion would switch the popup
        // off again.
        tweens.KillTarget(parts.canvasGroup);
        parts.canvasGroup->SetAlpha(0.f);
        Kit::FadeGroupTo(*parts.canvasGroup, 1.f, 0.25f).SetEase(engine::Ease::OutQuad).SetOwner(*this);
    }
    if (parts.rewardHolder)
        engine::ScaleTo(*parts.rewardHolder, 1.f, 0.45f).SetEase(engine::Ease::OutBack).SetOwner(*this);
    if (title) {
        engine::Handle<GetRewardView> self(this);
        // The title overshoots to 1.2 and is done at 0.7 s (0.3 delay plus 0.4). From there the
        // pulse swings between 1.2 and 1, one second each way, until killed.
        engine::ScaleTo(*title, 1.2f, 0.4f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.3f)
            .SetOwner(*this)
            .OnComplete([self, title] {
                GetRewardView* view = self.Get();
                if (!view) return;
                view->pulse = engine::ScaleTo(*title, 1.f, 1.f)
                                  .SetEase(engine::Ease::InOutSine)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetOwner(*view);
            });
    }
    if (button)
        engine::ScaleTo(*button, 1.f, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(0.3f).SetOwner(*this);
    Kit::PlayUiSound(GetEngine(), "unlock");
}

void GetRewardView::Hide() {
    engine::Tweener& tweens = GetEngine().GetTweens();
    pulse.Kill();
    engine::Object* title = parts.title ? &parts.title->GetObject() : nullptr;
    engine::Object* button = parts.getItButton ? &parts.getItButton->GetObject() : nullptr;
    // Besides clearing the way for the shrink, this stops a title still growing, whose completion
    // would start a new pulse.
    if (title) tweens.KillTarget(title);
    if (parts.rewardHolder)
        engine::ScaleTo(*parts.rewardHolder, 0.f, 0.25f).SetEase(engine::Ease::InBack).SetOwner(*this);
    for (engine::Object* o : {title, button})
        if (o) engine::ScaleTo(*o, 0.f, 0.2f).SetEase(engine::Ease::InBack).SetDelay(0.2f).SetOwner(*this);
    // The fade ends at 0.4 s, together with the title and button, and only then is the object
    // switched off. Without a canvas group there is no fade to wait for, so it goes off
    // immediately.
    engine::Handle<engine::Object> self(&GetObject());
    if (parts.canvasGroup)
        Kit::FadeGroupTo(*parts.canvasGroup, 0.f, 0.2f)
            .SetEase(engine::Ease::InSine)
            .SetDelay(0.2f)
            .SetOwner(*this)
            .OnComplete([self] {
                if (engine::Object* o = self.Get()) o->SetActive(false);
            });
    else
        GetObject().SetActive(false);
}

}  // namespace Lumiro::UI
