#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace app {
class Game;
}
namespace engine {
class Object;
class World;
}  // namespace engine

namespace playtest {

/// A first-run tutorial's step while its finger shows: where to press, and for a swipe, which way.
struct PointedStep {
    engine::Vec2 centre{0.f};  ///< Of the target, in pixels from the top left.
    bool swipe = false;
    engine::Vec2 direction{1.f, 0.f};  ///< On the screen, pixels down positive; a unit vector.
    float distance = 0.f;              ///< Pixels a swipe should travel to count.
    const void* target = nullptr;      ///< Which element it is, to tell one step from the next.
    std::string path;                  ///< Its path from its root, for messages.
};

/// What the script's higher-level lines need from layers above the engine (text, UI, levels). Each is
/// empty until the layer that can answer it is connected in ConnectHooks; a line that needs an empty
/// hook fails, saying so.
struct PlaytestHooks {
    /// Centre, in pixels from the top left, of a visible text equal to `text` (tap "TEXT", until text).
    std::function<std::optional<engine::Vec2>(std::string_view text)> findText;
    /// Every visible text, in reading order (texts).
    std::function<std::vector<std::string>()> visibleTexts;
    /// Centre on screen of a visible object with that name or path (tap @OBJECT).
    std::function<std::optional<engine::Vec2>(std::string_view name)> findObjectOnScreen;
    /// Whether an active object is also drawn and on screen (until object); unset: active is enough.
    std::function<bool(const engine::Object& object)> isVisible;
    /// Centres of the visible controls a random tap should mostly aim at (monkey).
    std::function<std::vector<engine::Vec2>()> visibleControls;
    /// Starts playing stored route N of the current level by input alone; returns an error or "".
    std::function<std::string(int route)> startRoute;
    /// Whether the route being played has reached the finish.
    std::function<bool()> routeDone;
    /// The tutorial step whose finger shows now, if any (follow).
    std::function<std::optional<PointedStep>()> pointedStep;
    /// Centre of the control a player would tap next on the way back to the main menu (a close, back,
    /// no-thanks or next button that nothing covers), or nothing when none is shown (home).
    std::function<std::optional<engine::Vec2>()> wayHome;
    /// Whether the main menu's play button is shown and nothing covers it (home).
    std::function<bool()> atHome;
    /// Fields of the state line ("level", "x", "y", "deaths", ...) as JSON values, replacing the nulls.
    std::function<void(std::vector<std::pair<std::string, std::string>>& fields)> addState;
};

/// The active objects a script line names: by path from a root when it holds a '/' (or names a root),
/// else every active object of that name anywhere in the tree, the active scene's first.
std::vector<engine::Object*> FindObjects(const engine::World& world, std::string_view nameOrPath);

/// Connects what this build can answer. Later layers add their lines here.
void ConnectHooks(app::Game& game, PlaytestHooks& hooks);

}  // namespace playtest
