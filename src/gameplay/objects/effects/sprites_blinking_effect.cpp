/*
 * Switches a set of renderers on and off together from one shared clock phase, skipping those that
 * no longer exist.
 */
#include "gameplay/objects/effects/sprites_blinking_effect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/renderable.h"

namespace Lumiro::Effects {

void SpritesBlinkingEffect::SetRenderers(const std::vector<engine::Renderable*>& renderers) {
    spriteRenderers.assign(renderers.begin(), renderers.end());
}

void SpritesBlinkingEffect::OnEnable() {
    startDateTime = GetTime().Realtime();
}

void SpritesBlinkingEffect::OnUpdate() {
    double cycle = static_cast<double>(settings.visibleDuration) + settings.invisibleDuration;
    // A zero cycle would make fmod return NaN; the renderers are left as they are.
    if (cycle <= 0.0) return;
    // With the defaults, 1.3 seconds gives 0.3 into the 0.5 second cycle: hidden.
    double t = std::fmod(GetTime().Realtime() - startDateTime, cycle);
    bool visible = t <= settings.visibleDuration;
    for (auto& renderer : spriteRenderers)
        if (engine::Renderable* r = renderer.Get()) r->SetEnabled(visible);
}

}  // namespace Lumiro::Effects
