#pragma once

#include <string_view>

namespace engine {
class UiElement;
}

namespace Lumiro::Tutorial {

class TutorialPointer;

/// Art of the tutorial finger: drawn upright, its tip at the top.
inline constexpr std::string_view FingerSprite = "ui/tutorial_finger";

/// Builds the tutorial's blocker and finger into `canvas` (a full-screen canvas drawn above the screens
/// it guards) and the pointer that drives them; both parts start hidden.
TutorialPointer& BuildTutorialOverlay(engine::UiElement& canvas);

}  // namespace Lumiro::Tutorial
