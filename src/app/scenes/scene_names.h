#pragma once

namespace app {

/// The scenes and templates the game registers with its world.
namespace SceneNames {
inline constexpr const char* Boot = "Boot";
inline constexpr const char* Empty = "EmptyScene";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Level = "Level";
/// The template of the fade shown while a scene loads.
inline constexpr const char* FadeTransition = "FadeTransition";
/// The template of the persistent interface root.
inline constexpr const char* GameUI = "GameUI";
}  // namespace SceneNames

}  // namespace app
