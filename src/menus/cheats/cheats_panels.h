#pragma once

namespace engine {
class Scene;
class UiElement;
}  // namespace engine
namespace Lumiro::Character {
class CharacterProvider;
}

namespace Lumiro {

class DeveloperFunctions;
class MainMenuView;

/// The main menu's developer column (open all levels, reset, +1 level, +1 pass level) on the left edge
/// of `screen`. Built only for --developer.
DeveloperFunctions& BuildMenuCheats(engine::UiElement& screen, MainMenuView* view);

/// The level's developer corner: a checkpoints switch that shows one button per checkpoint, and an
/// immortality switch. Built only for --developer.
void BuildLevelCheats(engine::Scene& scene, Character::CharacterProvider* characters);

}  // namespace Lumiro
