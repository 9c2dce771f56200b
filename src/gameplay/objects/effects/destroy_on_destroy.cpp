/*
 * Passes the component's own destruction on to the object holding it.
 */
#include "gameplay/objects/effects/destroy_on_destroy.h"

#include "engine/scene/object.h"

namespace Lumiro {

void DestroyOnDestroy::OnDestroy() {
    GetObject().Destroy();
}

}  // namespace Lumiro
