#include "gameplay/objects/platforms/retractable_panel_view.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Platforms {

float RetractablePanelView::VisibleWidth(float localX) const {
    return std::clamp(2.f * std::abs(localX), 0.f, settings.width);
}

void RetractablePanelView::OnStart() {
    Follow();
}

void RetractablePanelView::OnLateUpdate() {
    Follow();
}

void RetractablePanelView::Follow() {
    // The outer end runs in twice as fast as the panel's middle, so the part left out of the slot stays
    // centred on the panel's object: it spans [2x, 0] of the floor, x being the panel's local x.
    const float width = VisibleWidth(GetObject().LocalPosition().x);
    if (std::abs(width - shown) < 1e-4f) return;
    shown = width;
    const bool gone = width < settings.slot;
    if (engine::BoxCollider* box = settings.box.Get()) {
        box->SetEnabled(!gone);
        if (!gone) box->SetSize({width, settings.height});
    }
    if (engine::SpriteRenderer* art = settings.art.Get()) {
        art->SetEnabled(!gone);
        if (!gone) art->SetSize({width, settings.height});
    }
}

}  // namespace Lumiro::Objects::Platforms
