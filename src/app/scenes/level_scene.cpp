#include "app/scenes/level_scene.h"

#include "app/palette.h"
#include "engine/scene/world.h"
#include "gameplay/level/scene/level_scene.h"
#include "menus/cheats/cheats_panels.h"
#include "menus/tutorial/tutorial_scenes.h"
#include "menus/tutorial/tutorial_sequences_file.h"

namespace app {

void BuildLevelScene(engine::Scene& scene, const LevelSceneLinks& links) {
    Lumiro::LevelManagement::LevelSceneSettings settings;
    settings.clearColor = Palette::Outline;
    settings.steering = links.steering;
    settings.analytics = links.analytics;
    settings.debugOverlay = links.developer;
    settings.startUp.setDefaultGraffiti = links.setDefaultGraffiti;
    Lumiro::LevelManagement::LevelSceneParts parts =
        Lumiro::LevelManagement::ComposeLevelScene(scene, settings);
    if (links.tutorials) Lumiro::Tutorial::BuildLevelTutorial(scene, links.tutorials->level);
    if (links.developer) Lumiro::BuildLevelCheats(scene, parts.characters);
}

}  // namespace app
