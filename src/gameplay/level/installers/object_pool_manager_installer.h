#pragma once

#include "gameplay/level/installers/instance_installer.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace Lumiro::Installers {

/// The level scene's pools of launched objects (bombs, projectiles, clouds, effects).
using ObjectPoolManagerInstaller = InstanceInstaller<Objects::ObjectPoolProvider>;

}  // namespace Lumiro::Installers
