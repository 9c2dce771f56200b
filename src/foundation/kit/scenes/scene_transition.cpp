/*
 * Asks the world to keep a transition's object through scene loads.
 */
#include "foundation/kit/scenes/scene_transition.h"

#include "engine/scene/world.h"

namespace Brindle {

void SceneTransition::OnStart() {
    GetWorld().KeepAcrossScenes(GetObject());
}

}  // namespace Brindle
