/*
 * Decides whether a hazard must keep its object up to date, asking the renderer first and
 * measuring the cat's distance only when the reach is out of sight.
 */
#include "gameplay/objects/common/hazard_sight.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"

namespace Lumiro::Objects {

void HazardSight::Inject(engine::Resolver& resolver) {
    provider = resolver.TryGet<Character::CharacterProvider>();
}

bool HazardSight::InPlay(const engine::Component& hazard, const engine::Rect& reach) const {
    engine::Engine& engine = hazard.GetEngine();
    if (engine.GetRenderer().InSight(reach, hazard.GetObject().Layer())) return true;
    const Character::CharacterObject* cat = provider ? provider->Character() : nullptr;
    // Tests the cat's position as a point, so CatMargin also has to cover the cat's own size. A
    // missing provider or cat gives true.
    return !cat || reach.Expanded(CatMargin).Contains(cat->GetObject().Position2());
}

}  // namespace Lumiro::Objects
