/*
 * Builds the level scene in one pass and returns pointers to its main parts. Objects and
 * components are created first, in dependency order, with events connected directly between them.
 * The scene context then gets installers that hand those components to the container, and the
 * optional interface hook runs last. On-screen controls, graffiti, analytics and the debug overlay
 * depend on the settings, so their pointers may stay null and later steps test for them.
 */
#include "gameplay/level/scene/level_scene.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/controls/hold_button.h"
#include "gameplay/character/controls/joystick.h"
#include "gameplay/character/controls/jump_button_ui.h"
#include "gameplay/character/installers/character_essentials_installer.h"
#include "gameplay/graffiti/character_actions_installer.h"
#include "gameplay/graffiti/graffiti_button.h"
#include "gameplay/graffiti/graffiti_factory.h"
#include "gameplay/graffiti/graffiti_view.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/guide/guide_rooms_tracker.h"
#include "gameplay/level/installers/effects_essentials_installer.h"
#include "gameplay/level/installers/level_essentials_installer.h"
#include "gameplay/level/installers/object_pool_manager_installer.h"
#include "gameplay/level/installers/scene_installers.h"
#include "gameplay/level/progress/level_progress_tracker.h"
#include "gameplay/level/states/level_states_behaviours.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/objects/editor/debug_overlay.h"
#include "gameplay/objects/effects/camera_shaker.h"
#include "gameplay/objects/effects/trap_audio_fader.h"
#include "gameplay/objects/pools/object_pool_provider.h"
#include "gameplay/rivals/replay/nickname_stack.h"
#include "gameplay/rooms/activation/room_camera_data_applier.h"
#include "gameplay/rooms/parallax/parallax_controller.h"

namespace Lumiro::LevelManagement {

LevelSceneParts ComposeLevelScene(engine::Scene& scene, const LevelSceneSettings& settings) {
    LevelSceneParts parts;

    // The start-up comes first: everything that reads the level instance is created after it has
    // built the level.
    engine::Object& context = scene.CreateObject("Context");
    context.Add<Bootstrap::GameLevelSceneBootstrapper>(settings.startUp);
    // Starts as an empty parent. The level switcher receives it below, and the rivals' handler
    // searches it for finish zones.
    parts.levels = &scene.CreateObject("Levels");

    engine::Object& cameraObject = scene.CreateObject("MainCamera");
    // The reference is kept because the effects installer needs the engine camera itself, while
    // parts.camera is the follow behaviour on the same object.
    auto& camera = cameraObject.Add<engine::Camera>(engine::Camera::Settings{
        .orthographicSize = settings.orthographicSize, .clearColor = settings.clearColor});
    parts.camera = &cameraObject.Add<MainCamera>(settings.camera);

    engine::Object& systems = scene.CreateObject("Systems");
    parts.characters = &systems.Add<Character::CharacterProvider>();
    // Must exist before the effects further down, which connect to its LevelStarted and
    // LevelFinished events.
    parts.handler = &systems.Add<LevelStatesHandler>();
    parts.stopwatch =
        &systems.Add<Statistics::LevelStopwatch>(Statistics::LevelStopwatch::Settings{settings.countdown});
    parts.progress = &systems.Add<Progress::LevelProgressTracker>();
    parts.guide = &systems.Add<GuideRoomsTracker>();
    // Each room the cat enters hands the follow camera its box and neighbours.
    systems.Add<Room::RoomCameraDataApplier>();
    parts.pools = &systems.Add<Objects::ObjectPoolProvider>();

    engine::Object& rivals = scene.CreateObject("Rivals");
    // Created before the rivals' creator, which takes its address as a link. The same instance is
    // bound in the container below, so both sides share one speed.
    auto& speed = rivals.Add<Bots::BotPlaybackSpeedController>(settings.rivalSpeed,
                                                               Bots::BotPlaybackSpeedController::Links{});
    parts.rivals = &rivals.Add<Bots::BotsCreator>(
        settings.rivals, Bots::BotsCreator::Links{.playbackSpeedController = &speed, .botsParent = &rivals});
    rivals.Add<Bots::NicknameStack>();
    // The rivals of each race go to the finish lines of the level they race in.
    parts.rivals->OnBotsCreated.Connect(
        *parts.rivals, [levels = parts.levels](const std::vector<engine::Handle<Bots::BotInfo>>& bots) {
            for (FinishZone* zone : levels->GetAllInChildren<FinishZone>(true)) zone->WatchRivals(bots);
        });

    engine::Object& effects = scene.CreateObject("Effects");
    parts.parallax = &effects.Add<ParallaxController>();
    parts.parallax->ListenTo(parts.handler->LevelStarted);
    effects.Add<TrapAudioFader>().ListenTo(parts.handler->LevelFinished);
    if (settings.debugOverlay) effects.Add<Objects::DebugOverlay>();

    // Stays null without on-screen controls and is passed on like that to the character installer.
    Character::CharacterMobileInputProvider* touch = nullptr;
    if (settings.onScreenControls) {
        parts.controls = Character::BuildMobileControls(scene, settings.controls);
        touch = parts.controls.provider;
    }
    if (settings.graffiti) {
        engine::Object& tags = scene.CreateObject("Tags");
        parts.graffiti = &tags.Add<Graffiti::GraffitiFactory>(Graffiti::GraffitiFactory::Settings{
            .graffitiTemplate = settings.graffitiTemplate, .graffitiSpawnPointOffset = {0.f, 1.1f, 0.f}});
        // The button needs the controls' canvas. With graffiti on but controls off, the factory is
        // still created, there is no button, and the character actions installer below is left
        // out.
        if (parts.controls.canvas) parts.graffitiButton = &UI::BuildGraffitiButton(*parts.controls.canvas);
    }

    // The view keeps the cat beside the controls, never under a thumb.
    if (parts.controls.canvas) {
        std::vector<engine::Handle<engine::RectTransform>> areas;
        // Accepts null, and skips objects without a RectTransform, so the results of Find can be
        // passed in unchecked.
        auto add = [&areas](engine::Object* o) {
            if (auto* rect = o ? o->Get<engine::RectTransform>() : nullptr) areas.emplace_back(rect);
        };
        if (parts.controls.leftButton) add(&parts.controls.leftButton->GetObject());
        if (parts.controls.rightButton) add(&parts.controls.rightButton->GetObject());
        // Either joystick may be absent, depending on the controls that were built. The child
        // "Stick" is registered rather than the joystick's own object, so the view avoids that
        // part and not the whole joystick's rectangle.
        for (engine::Object* stick :
             {parts.controls.joystick ? &parts.controls.joystick->GetObject() : nullptr,
              parts.controls.crispJoystick ? &parts.controls.crispJoystick->GetObject() : nullptr})
            if (stick) add(stick->Find("Stick"));
        if (parts.controls.jump) add(parts.controls.jump->GetObject().Find("JumpButton"));
        if (parts.graffitiButton) add(&parts.graffitiButton->GetObject());
        // Called once with the full list, so a new on-screen control has to be added to areas
        // above this line.
        parts.camera->KeepClearOf(std::move(areas));
    }

    // Added to the same object as the start-up, but only now, because the installers below take
    // references to components that must already exist.
    auto& sceneContext = context.Add<engine::SceneContext>();
    parts.context = &sceneContext;
    sceneContext.AddInstaller<Installers::LevelEssentialsInstaller>(LevelSwitcher::Settings{parts.levels},
                                                                    parts.handler);
    sceneContext.AddInstaller<Installers::StatisticsInstaller>(*parts.stopwatch);
    sceneContext.AddInstaller<Installers::ProgressInstaller>(*parts.progress);
    sceneContext.AddInstaller<Installers::GuideRoomsInstaller>(*parts.guide);
    sceneContext.AddInstaller<Installers::CharacterProviderInstaller>(*parts.characters);
    // The input sources come together here: the engine's input, the touch provider if there is
    // one, and the optional steering slot through which a route can drive the cat.
    sceneContext.AddInstaller<Installers::CharacterEssentialsInstaller>(
        scene.GetWorld().GetEngine().GetInput(), settings.essentials, touch, settings.steering);
    sceneContext.AddInstaller<Installers::ObjectPoolManagerInstaller>(*parts.pools);
    sceneContext.AddInstaller<Installers::EffectsEssentialsInstaller>(camera);
    // Both are needed: the factory is dereferenced for the actions, and the button is passed on as
    // a view. Graffiti without controls therefore installs neither.
    if (parts.graffiti && parts.graffitiButton) {
        sceneContext.AddInstaller<Installers::CharacterActionsInstaller>(*parts.graffiti);
        sceneContext.AddInstaller<Installers::UIsInstaller<UI::IWinPanelView>>(nullptr, nullptr,
                                                                               parts.graffitiButton);
    }
    // Captures are chosen to outlast this function, since the context may run the installer after
    // it returns: speed refers to a component owned by the scene, and the camera and analytics
    // pointers are copied. Capturing parts or settings by reference could leave them dangling.
    sceneContext.AddInstaller(
        [&speed, camera = parts.camera, analytics = settings.analytics](engine::Container& c) {
            c.Bind<Room::IRoomCamera>().FromInstance(*camera);
            c.Bind<Bots::BotPlaybackSpeedController>().FromInstance(speed);
            // Without analytics nothing is bound, so code that asks for ILevelAnalytics has to
            // cope with its absence.
            if (analytics) c.Bind<ILevelAnalytics>().FromInstance(*analytics);
        });
    // Comes after the installers above, so the hook can find the scene's objects in place and add
    // its own bindings to the same context.
    if (settings.addInterface) settings.addInterface(scene, sceneContext);
    return parts;
}

}  // namespace Lumiro::LevelManagement
