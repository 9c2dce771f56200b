#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "menus/tutorial/gameplay_tutorial.h"
#include "menus/tutorial/main_menu_tutorial.h"
#include "menus/tutorial/tutorial_step.h"

namespace engine {
class Scene;
}

namespace Lumiro::Tutorial {

class TutorialManager;

/// Canvas orders of the tutorial layer: the level's is above its controls and end screens; the menu's is
/// above its screens and popups, below the rating popup and the tooltip.
inline constexpr int LevelTutorialSortingOrder = 80;
inline constexpr int MenuTutorialSortingOrder = 25;

/// The guided level's hint texts (wording of the shipped game).
struct GuideHintTexts {
    const char* move = "Use the arrows (or A and D) to run";
    const char* jump = "Tap JUMP or press Space to jump";
    const char* push = "Push the box all the way in";
    const char* dangerObstacle = "Red means danger: jump over it!";
    const char* graffiti = "Tap the spray to leave your tag";
    const char* continueOn = "Great! Keep running!";
    const char* breakingPlatforms = "Cracked platforms crumble: don't stop!";
    const char* fallingObstacles = "Look up: things fall here!";
    const char* explosiveBox = "Boxes with a fuse blow up: keep away!";
};

/// Builds the level scene's tutorial: its canvas with the nine hints, the finger and blocker, the
/// manager with `sequences` and the GameplayTutorial (whose other links come from the scene's container).
GameplayTutorial& BuildLevelTutorial(engine::Scene& scene, std::vector<TutorialSequenceEntry> sequences,
                                     const GuideHintTexts& texts = {});

/// Builds the main menu's tutorial layer and the MainMenuTutorial over `links` (its manager is made
/// here; `links.tutorialManager` is ignored).
MainMenuTutorial& BuildMenuTutorial(engine::Scene& scene, std::vector<TutorialSequenceEntry> sequences,
                                    MainMenuTutorial::Links links);

}  // namespace Lumiro::Tutorial
