/*
 * Spawns graffiti tags from a template, limited by a cooldown in game time. It keeps handles to
 * the tags it made so that each new one is drawn above those still present. A successful spawn
 * records the tag and restarts the cooldown; a refused or failed one leaves the last spawn time as
 * it was.
 */
#include "gameplay/graffiti/graffiti_factory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/graffiti/graffiti.h"

namespace Lumiro::Graffiti {

void GraffitiFactory::Inject(engine::Resolver& resolver) {
    container = &resolver.GetContainer();
}

double GraffitiFactory::Now() const {
    return GetEngine().GetTime().time;
}

float GraffitiFactory::GetRemainingCooldown() const {
    return static_cast<float>(std::max(settings.spawnCooldown - (Now() - lastSpawnTime), 0.0));
}

bool GraffitiFactory::TryCreate(engine::Vec3 spawnPoint) {
    // With a cooldown of 5, a last spawn at 10 and the time now 12, 3 seconds remain and the call
    // is refused; at exactly 15 it passes.
    double remaining = settings.spawnCooldown - (Now() - lastSpawnTime);
    if (remaining > 0.0) return false;
    // Handles of tags that are gone must be dropped first, because the loop below dereferences
    // every one left.
    std::erase_if(createdGraffities, [](const engine::Handle<Graffiti>& g) { return !g; });

    engine::Placement placement;
    placement.parent = settings.graffitiesContainer ? settings.graffitiesContainer.Get() : &GetObject();
    engine::Object& made = container ? container->Instantiate(settings.graffitiTemplate, placement)
                                     : GetWorld().Instantiate(settings.graffitiTemplate, placement);
    Graffiti* tag = made.GetInChildren<Graffiti>(true);
    if (!tag) {
        engine::Log::Error("the template {} has no Graffiti", settings.graffitiTemplate);
        made.Destroy();
        return false;
    }
    std::int32_t order = 0;
    if (!createdGraffities.empty()) {
        std::int32_t top = std::numeric_limits<std::int32_t>::min();
        for (const auto& g : createdGraffities) top = std::max(top, g->GetGraffitiSpawnData().SortingOrder);
        // One above the highest live order, not the count: if orders 1 and 2 remain after 0 has
        // gone, the new tag gets 3, where the count would repeat 2. With no tags left it restarts
        // at 0.
        order = top + 1;
    }
    tag->SetGraffitiSpawnData(GraffitiSpawnData(GetEngine().GetTime().UtcNow(),
                                                spawnPoint + settings.graffitiSpawnPointOffset, order));
    createdGraffities.emplace_back(tag);
    lastSpawnTime = Now();
    return true;
}

}  // namespace Lumiro::Graffiti
