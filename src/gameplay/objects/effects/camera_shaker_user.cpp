/*
 * Connects a stored shake preset to the shaker resolved at injection; each ShakeCamera call hands
 * over the same shared preset, restarting the shake.
 */
#include "gameplay/objects/effects/camera_shaker_user.h"

#include "engine/inject/container.h"
#include "gameplay/objects/effects/camera_shaker.h"

namespace Lumiro::Effects {

void CameraShakerUser::Inject(engine::Resolver& resolver) {
    cameraShaker = resolver.TryGet<CameraShaker>();
}

void CameraShakerUser::ShakeCamera() {
    if (cameraShaker && cameraShakePreset) cameraShaker->StartNewShake(cameraShakePreset);
}

}  // namespace Lumiro::Effects
