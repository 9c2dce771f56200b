/*
 * Polls the playbacks gathered at start and cleans up the object on the first checked frame on
 * which none is alive; with none gathered, that is the first checked frame.
 */
#include "foundation/kit/pool/destruct_on_finish.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "foundation/kit/pool/object_pool_service.h"

namespace Brindle {

void DestructOnFinish::OnStart() {
    particleSystems.clear();
    for (IEffectPlayback* playback : GetObject().GetAllInChildren<IEffectPlayback>()) {
        playback->DisableStopAction();
        particleSystems.push_back(
            {engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(playback)), playback});
    }
}

void DestructOnFinish::OnUpdate() {
    if (settings.clearBehavior == ClearBehavior::None) return;
    if (GetTime().frameCount % CHECK_EVERY_N_FRAME != 0) return;
    // The handle is tested before the raw pointer is used: a destroyed playback counts as ended.
    for (const Watched& w : particleSystems)
        if (w.component && w.playback->IsAlive()) return;
    // If the service is already gone, lock() gives null and the object is destroyed below.
    if (settings.clearBehavior == ClearBehavior::Reusable) {
        if (auto service = settings.objectPoolService.lock()) {
            service->ReturnToPool(GetObject());
            return;
        }
    }
    GetObject().Destroy();
}

}  // namespace Brindle
