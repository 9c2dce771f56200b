/*
 * Animates one star between lit and unlit and passes its button's presses on as its own signal. A
 * press changes nothing here: the listener decides and answers through SetSelected.
 */
#include "menus/popups/rate_star.h"

#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"

namespace Lumiro {

void RateStar::SetParts(engine::Object* activeLook, engine::Button* starButton) {
    starActiveState = activeLook ? activeLook->GetHandle() : engine::Handle<engine::Object>();
    button = starButton;
}

void RateStar::OnStart() {
    // A star selected before its start keeps its lit look; only an unselected one is hidden.
    if (starActiveState && !activeState) starActiveState->SetActive(false);
    if (button && !clicked.Connected()) clicked = button->OnClick.Connect(*this, [this] { Click(); });
}

void RateStar::SetSelected(bool active) {
    if (active == activeState) return;
    activeState = active;
    engine::Object* look = starActiveState.Get();
    if (!look) return;
    // A shrink still running must stop first, or its completion would hide a look that has just
    // been selected again.
    scaling.Kill();
    if (active) {
        look->SetActive(true);
        look->SetLocalScale(0.f);
        scaling = engine::ScaleTo(*look, 1.f, 0.2f).SetEase(engine::Ease::OutBack).SetOwner(*this);
    } else {
        scaling = engine::ScaleTo(*look, 0.f, 0.2f)
                      .SetEase(engine::Ease::InBack)
                      .SetOwner(*this)
                      .OnComplete([handle = starActiveState] {
                          // The look is found again through its handle, as it may be gone by the
                          // time the tween ends.
                          if (engine::Object* o = handle.Get()) o->SetActive(false);
                      });
    }
}

}  // namespace Lumiro
