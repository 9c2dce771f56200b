/*
 * Runs the shared opening and closing of popups with two tweens, one for the panel's scale and one
 * for the group's opacity. Show and Hide each stop both tweens before starting their own, and the
 * shown flag flips at the start of the animation, not its end. BindClose works on the frame's
 * buttons, so SetFrame comes first.
 */
#include "menus/popups/menu_popup.h"

#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "menus/kit/ui_sound.h"

namespace Lumiro {

void MenuPopup::SetFrame(const Frame& frame) {
    canvasGroup = frame.canvasGroup;
    panel = frame.panel ? frame.panel->GetHandle() : engine::Handle<engine::Object>();
    exitButton = frame.exitButton;
    exitBackgroundZone = frame.exitBackgroundZone;
}

void MenuPopup::BindClose() {
    // The Connected check lets BindClose be called again without a second handler, which would
    // double the sound.
    if (exitButton && !exitClick.Connected())
        exitClick = exitButton->OnClick.Connect(*this, [this] {
            UI::Kit::PlayUiSound(GetEngine(), "button");
            Hide();
        });
    if (exitBackgroundZone && !backgroundClick.Connected())
        backgroundClick = exitBackgroundZone->OnClick.Connect(*this, [this] { Hide(); });
}

engine::Object& MenuPopup::Panel() const {
    engine::Object* p = panel.Get();
    return p ? *p : GetObject();
}

void MenuPopup::StopAnimation() {
    scaleTween.Kill();
    alphaTween.Kill();
}

void MenuPopup::Show() {
    // Stopping a running Hide also drops its completion step, which would otherwise deactivate the
    // popup just reopened.
    StopAnimation();
    shown = true;
    if (canvasGroup) canvasGroup->GetObject().SetActive(true);
    GetObject().SetActive(true);
    engine::Object& target = Panel();
    target.SetLocalScale(0.f);
    scaleTween = engine::ScaleTo(target, 1.f, 0.5f).SetEase(engine::Ease::OutBack).SetOwner(*this);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.f);
        alphaTween = engine::FadeTo(*canvasGroup, 1.f, 0.7f).SetEase(engine::Ease::OutQuad).SetOwner(*this);
    }
    UI::Kit::PlayUiSound(GetEngine(), "panel_open");
}

void MenuPopup::Hide() {
    // A second Hide during the closing animation ends here, so Hidden is raised once per closing.
    if (!shown) return;
    StopAnimation();
    shown = false;
    scaleTween = engine::ScaleTo(Panel(), 0.f, 0.5f).SetEase(engine::Ease::InBack).SetOwner(*this);
    // Both objects go inactive before Hidden is raised, so listeners find the popup already
    // closed.
    auto finish = [this] {
        if (canvasGroup) canvasGroup->GetObject().SetActive(false);
        GetObject().SetActive(false);
        Hidden.Raise();
    };
    if (canvasGroup) {
        alphaTween = engine::FadeTo(*canvasGroup, 0.f, 0.5f)
                         .SetEase(engine::Ease::InQuad)
                         .SetOwner(*this)
                         .OnComplete(finish);
    } else {
        // With no group to fade, the scale tween has to carry the finish; it lasts the same 0.5 s.
        scaleTween.OnComplete(finish);
    }
    UI::Kit::PlayUiSound(GetEngine(), "popup_close");
}

}  // namespace Lumiro
