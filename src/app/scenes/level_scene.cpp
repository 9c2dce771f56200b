#include "app/scenes/level_scene.h"

#include "app/palette.h"
#include "app/scenes/level_music.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/scene/level_scene.h"
#include "menus/cheats/cheats_panels.h"
#include "menus/level_interface/level_interface.h"
#include "menus/tutorial/tutorial_scenes.h"
#include "menus/tutorial/tutorial_sequences_file.h"

namespace app {

void BuildLevelScene(engine::Scene& scene, const LevelSceneLinks& links) {
    Lumiro::LevelManagement::LevelSceneSettings settings;
    settings.clearColor = Palette::Outline;
    settings.steering = links.steering;
    settings.analytics = links.analytics;
    settings.debugOverlay = links.developer;
    // The choice of on-screen controls (arrows, stick, snapping stick) is a developer's tool, as the
    // cheats are; it lasts for the race.
    settings.controls.schemeDropdown = links.developer;
    settings.startUp.setDefaultGraffiti = links.setDefaultGraffiti;
    // A running cat stays a good way inside the view, clear of the jump button, and a room change
    // glides quickly.
    settings.camera.keepInViewMargin = 2.4f;
    settings.camera.cameraShiftDuration = 0.35f;
    settings.camera.maxCameraShiftDuration = 0.6f;
    settings.addInterface = [scenes = links.scenes, mainMenu = links.mainMenu](
                                engine::Scene& s, engine::SceneContext& context) {
        Lumiro::UI::AddLevelInterface(s, context, {.sceneService = scenes, .mainMenuScene = mainMenu});
    };
    Lumiro::LevelManagement::LevelSceneParts parts =
        Lumiro::LevelManagement::ComposeLevelScene(scene, settings);
    scene.CreateObject("Music").Add<LevelMusic>(
        LevelMusic::Settings{.musicService = links.musicService, .music = links.music});
    if (links.tutorials) Lumiro::Tutorial::BuildLevelTutorial(scene, links.tutorials->level);
    if (links.developer) Lumiro::BuildLevelCheats(scene, parts.characters);
}

}  // namespace app
