#include "app/scenes/level_scene.h"

#include "app/palette.h"
#include "engine/scene/world.h"
#include "gameplay/level/scene/level_scene.h"

namespace app {

void BuildLevelScene(engine::Scene& scene, const LevelSceneLinks& links) {
    Lumiro::LevelManagement::LevelSceneSettings settings;
    settings.clearColor = Palette::Outline;
    settings.steering = links.steering;
    settings.analytics = links.analytics;
    settings.debugOverlay = links.developer;
    settings.startUp.setDefaultGraffiti = links.setDefaultGraffiti;
    Lumiro::LevelManagement::ComposeLevelScene(scene, settings);
}

}  // namespace app
