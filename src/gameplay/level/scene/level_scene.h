#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/character/controls/mobile_controls.h"
#include "gameplay/level/bootstrap/game_level_scene_bootstrapper.h"
#include "gameplay/rivals/replay/bots_creator.h"
#include "gameplay/rivals/speed/bot_playback_speed_controller.h"
#include "gameplay/rooms/camera/main_camera.h"

namespace engine {
class Camera;
class Container;
class Object;
class Scene;
class SceneContext;
}  // namespace engine

namespace Lumiro {
class GuideRoomsTracker;
class ParallaxController;
namespace Character {
class CharacterProvider;
class SteeringSlot;
}  // namespace Character
namespace Objects {
class ObjectPoolProvider;
}
namespace Graffiti {
class GraffitiFactory;
}
namespace UI {
class GraffitiView;
}
namespace Statistics {
class LevelStopwatch;
}
namespace Progress {
class LevelProgressTracker;
}
}  // namespace Lumiro

namespace Lumiro::LevelManagement {

class ILevelAnalytics;
class LevelStatesHandler;

/// What the level scene is made with. The game's interface (HUD, podium, reward panel, experience
/// screen) is added by `addInterface`; a scene without it still plays, finishes and pays.
struct LevelSceneSettings {
    Character::CharacterEssentials essentials;  ///< The cat's template name.
    Bootstrap::GameLevelSceneBootstrapper::Settings startUp;
    float countdown = 3.f;  ///< Seconds before the run starts.
    MainCamera::Settings camera;
    float orthographicSize = 5.4f;  ///< Half the view's height in units at rest.
    engine::Color clearColor = engine::Color::Hex(0x1b1f33ff);
    Bots::BotsCreator::Settings rivals;
    Bots::BotPlaybackSpeedController::Settings rivalSpeed;
    bool onScreenControls = true;
    Character::MobileControlsSettings controls;
    /// The graffiti button (on the controls' canvas) and the factory of tags.
    bool graffiti = true;
    std::string graffitiTemplate = "Graffiti";
    /// Added after the keys and the on-screen controls (a route, the recorder); none: left out.
    std::shared_ptr<Character::SteeringSlot> steering;
    /// The publisher's analytics of the level; none: nothing is reported.
    ILevelAnalytics* analytics = nullptr;
    /// The developer's overlay (F1).
    bool debugOverlay = false;
    /// Builds the interface into the scene and binds its views (UI::IRunResultView, UI::IWinPanelView,
    /// UI::ILevelProgressView, ...) in the scene's container. Runs after the scene's systems exist and
    /// before its context is built, so the views are there when the conductor is injected.
    std::function<void(engine::Scene& scene, engine::SceneContext& context)> addInterface;
};

/// The parts of a composed level scene, for the game's tools and tests. Valid while the scene lives.
struct LevelSceneParts {
    engine::SceneContext* context = nullptr;
    engine::Object* levels = nullptr;  ///< The level instance's parent.
    LevelStatesHandler* handler = nullptr;
    Statistics::LevelStopwatch* stopwatch = nullptr;
    Progress::LevelProgressTracker* progress = nullptr;
    GuideRoomsTracker* guide = nullptr;
    Character::CharacterProvider* characters = nullptr;
    Objects::ObjectPoolProvider* pools = nullptr;
    Bots::BotsCreator* rivals = nullptr;
    MainCamera* camera = nullptr;
    ParallaxController* parallax = nullptr;
    Character::MobileControls controls;
    Graffiti::GraffitiFactory* graffiti = nullptr;
    UI::GraffitiView* graffitiButton = nullptr;
};

/// Composes the level scene: the start-up first (it builds the current level, or the guided one), then
/// the conductor, stopwatch, race progress, lessons, the rivals and their speed, the follow camera with
/// its shake, parallax, the pools, the end-of-level sound fade, the on-screen controls and the
/// interface, all wired through one scene context (the level's installers). The application's context
/// must bind GlobalLevelsData, the user repository and the reward tally.
LevelSceneParts ComposeLevelScene(engine::Scene& scene, const LevelSceneSettings& settings);

}  // namespace Lumiro::LevelManagement
