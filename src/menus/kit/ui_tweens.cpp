/*
 * Builds tweens for interface elements: one written here over an anchored position, one passed on
 * to the engine's fade.
 */
#include "menus/kit/ui_tweens.h"

#include "engine/host/engine.h"
#include "engine/scene/handle.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::UI::Kit {

engine::Tween AnchorMoveTo(engine::RectTransform& rect, engine::Vec2 to, float seconds) {
    // The lambdas outlive this call, so they hold a handle and check it: once the element is gone,
    // reading gives zero and writing does nothing.
    engine::Handle<engine::RectTransform> target = &rect;
    return rect.GetEngine()
        .GetTweens()
        .To<engine::Vec2>([target] { return target ? target->AnchoredPosition() : engine::Vec2(0.f); },
                          [target](engine::Vec2 p) {
                              if (target) target->SetAnchoredPosition(p);
                          },
                          to, seconds)
        .SetTarget(rect.GetObject());
}

engine::Tween FadeGroupTo(engine::CanvasGroup& group, float alpha, float seconds) {
    return engine::FadeTo(group, alpha, seconds);
}

}  // namespace Lumiro::UI::Kit
