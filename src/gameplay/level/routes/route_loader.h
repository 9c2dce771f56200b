#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gameplay/level/routes/route.h"

namespace Lumiro::LevelManagement {

/// A routes file that is refused. The message names the file, the route, the step (from 1) and what to
/// write instead:
/// `lab_1.routes.json: route "clean", step 3: "jump" should be a number, not "long"; write
/// {"jump": 0.35} (the seconds it is held)`.
class RouteError : public std::runtime_error {
public:
    RouteError(std::string file, std::string route, int step, std::string reason);
    [[nodiscard]] const std::string& File() const { return file; }
    [[nodiscard]] const std::string& RouteName() const { return route; }  ///< Empty: the file as a whole.
    [[nodiscard]] int Step() const { return step; }                       ///< From 1; 0: no step.
    [[nodiscard]] const std::string& Reason() const { return reason; }

private:
    std::string file, route;
    int step;
    std::string reason;
};

/// Reads a level's routes file:
///
///     { "routes": [
///         { "name": "clean", "skill": "clean", "label": "straight through",
///           "steps": [ {"run": "right", "until": {"x": 12.5}},
///                      {"jump": 0.35},
///                      {"wait": {"near": "lift", "within": 1.0}},
///                      {"jumpWhen": {"grounded": true}, "hold": 0.2},
///                      {"waitFor": 0.4},
///                      {"run": "left", "until": {"y_above": 4}} ] } ] }
///
/// Each step has exactly one of "run" ("left", "right" or "none", with an optional "until"), "jump"
/// (seconds held), "jumpWhen" (a condition, with an optional "hold", 0.35 s), "wait" (a condition) and
/// "waitFor" (seconds). A condition is an object of "x", "x_above", "x_below", "y_above", "y_below",
/// "grounded", "dead", "near" with "within" (1 unit) and "object". Refused: unknown members, a step
/// with no kind or two, values of the wrong kind or out of range, an empty condition, a route without
/// steps, names used twice or that cannot name a file, and an unknown skill.
class RouteLoader {
public:
    /// Reads and checks the file; throws RouteError (a file that cannot be read too).
    [[nodiscard]] static LevelRoutes Load(const std::filesystem::path& file);
    /// Checks routes text; `fileName` names it in messages and becomes LevelRoutes::file.
    [[nodiscard]] static LevelRoutes Parse(std::string_view text, const std::filesystem::path& fileName);
};

}  // namespace Lumiro::LevelManagement
