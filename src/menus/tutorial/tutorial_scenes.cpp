/*
 * Assembles the tutorial layers of the level scene and the main menu. Each builder makes a canvas
 * with its own sorting order, has the pointer overlay built on it, then creates a separate root
 * object that carries a TutorialManager and the tutorial component. The manager is given its
 * pointer before the tutorial component is added, and that component is linked to the manager.
 */
#include "menus/tutorial/tutorial_scenes.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "foundation/kit/ui/label_text.h"
#include "menus/kit/kit_builder.h"
#include "menus/kit/text_styles.h"
#include "menus/tutorial/tutorial_manager.h"
#include "menus/tutorial/tutorial_overlay.h"
#include "menus/tutorial/tutorial_pointer.h"

namespace Lumiro::Tutorial {
namespace {

namespace Kit = Lumiro::UI::Kit;

engine::UiElement& TutorialCanvas(engine::UiBuilder& ui, int sortingOrder) {
    engine::CanvasSettings settings;
    settings.sortingOrder = sortingOrder;
    return ui.Canvas("TutorialCanvas", settings);
}

/// One hint: an outlined heading across the top of the screen, hidden until shown.
engine::Handle<Brindle::TextLabel> Hint(engine::UiElement& canvas, const char* name, const char* text) {
    engine::UiElement& label = Kit::Text(canvas, text, Kit::TextStyles::Heading, name)
                                   .Anchor(engine::Anchor::Top)
                                   .Size(1500, 120)
                                   .Position(0, -250);
    // The hint's box is 1500 by 120 units on a canvas sorted above the level's controls, so as a
    // raycast target it would take touches meant for what lies under it.
    label.Get<engine::Label>().SetRaycastTarget(false);
    label.Get<engine::Label>().SetWrap(true);
    auto& hint = label.GetObject().Add<Brindle::LabelText>();
    label.GetObject().SetActive(false);
    return &hint;
}

}  // namespace

GameplayTutorial& BuildLevelTutorial(engine::Scene& scene, std::vector<TutorialSequenceEntry> sequences,
                                     const GuideHintTexts& texts) {
    engine::UiBuilder ui(scene);
    engine::UiElement& canvas = TutorialCanvas(ui, LevelTutorialSortingOrder);
    // Braced initialisers run in the order written, so the labels join the canvas in this order
    // and before the overlay below.
    GameplayTutorial::Hints hints{
        .guideToMoveText = Hint(canvas, "GuideMoveText", texts.move),
        .guideToJumpText = Hint(canvas, "GuideJumpText", texts.jump),
        .guideToPushText = Hint(canvas, "GuidePushText", texts.push),
        .guideToDangerObstacleText = Hint(canvas, "GuideDangerObstacleText", texts.dangerObstacle),
        .guideToGraffitiText = Hint(canvas, "GuideGraffitiText", texts.graffiti),
        .guideContinueText = Hint(canvas, "GuideContinueText", texts.continueOn),
        .guideBrakingPlatformsText = Hint(canvas, "GuideBreakingPlatformsText", texts.breakingPlatforms),
        .guideFallingObstaclesText = Hint(canvas, "GuideFallingObstaclesText", texts.fallingObstacles),
        .guideExplosiveBoxText = Hint(canvas, "GuideExplosiveBoxText", texts.explosiveBox)};
    TutorialPointer& pointer = BuildTutorialOverlay(canvas);

    engine::Object& root = scene.CreateObject("GameplayTutorial");
    auto& manager = root.Add<TutorialManager>(std::move(sequences));
    manager.SetPointer(&pointer);
    // Only the manager and the hints are linked here; the other links keep their defaults at this
    // point.
    return root.Add<GameplayTutorial>(GameplayTutorial::Links{.tutorialManager = &manager, .hints = hints});
}

MainMenuTutorial& BuildMenuTutorial(engine::Scene& scene, std::vector<TutorialSequenceEntry> sequences,
                                    MainMenuTutorial::Links links) {
    engine::UiBuilder ui(scene);
    engine::UiElement& canvas = TutorialCanvas(ui, MenuTutorialSortingOrder);
    TutorialPointer& pointer = BuildTutorialOverlay(canvas);
    engine::Object& root = scene.CreateObject("MainMenuTutorial");
    auto& manager = root.Add<TutorialManager>(std::move(sequences));
    manager.SetPointer(&pointer);
    // Overwrites any manager the caller put in `links`. It has to come before the next line, which
    // moves `links` into the component.
    links.tutorialManager = &manager;
    return root.Add<MainMenuTutorial>(std::move(links));
}

}  // namespace Lumiro::Tutorial
