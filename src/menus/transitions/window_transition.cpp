/*
 * Runs a scale tween on each window's object beside a fade tween on its canvas group. The two
 * sides are independent, and nothing waits for them: the call returns once the tweens are started.
 */
#include "menus/transitions/window_transition.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"

namespace Lumiro {

void WindowTransition::ToggleTransition(engine::CanvasGroup* windowToClose, engine::CanvasGroup* windowToOpen,
                                        float transitionDuration) {
    if (windowToClose) {
        engine::Object& window = windowToClose->GetObject();
        engine::Tweener& tweens = window.GetEngine().GetTweens();
        // Object and canvas group are separate tween targets, so both are cleared; a leftover
        // tween from an earlier switch would pull against the new one.
        tweens.KillTarget(&window);
        tweens.KillTarget(windowToClose);
        engine::ScaleTo(window, 0.f, transitionDuration).SetEase(engine::Ease::InBack);
        // The callback runs after the fade, when the window may be gone, so it holds a handle and
        // not a reference.
        engine::FadeTo(*windowToClose, 0.f, transitionDuration).OnComplete([handle = window.GetHandle()] {
            if (engine::Object* o = handle.Get()) o->SetActive(false);
        });
    }
    if (windowToOpen) {
        engine::Object& window = windowToOpen->GetObject();
        engine::Tweener& tweens = window.GetEngine().GetTweens();
        tweens.KillTarget(&window);
        tweens.KillTarget(windowToOpen);
        window.SetActive(true);
        // Scale and alpha restart from 0 even if an earlier closing was cut off halfway.
        window.SetLocalScale(0.f);
        windowToOpen->SetAlpha(0.f);
        engine::ScaleTo(window, 1.f, transitionDuration).SetEase(engine::Ease::OutBack);
        engine::FadeTo(*windowToOpen, 1.f, transitionDuration);
    }
}

}  // namespace Lumiro
