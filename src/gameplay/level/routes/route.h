#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumiro::LevelManagement {

/// What a step waits for: every test that is given must hold at once. The tests read the world (the cat,
/// a named object of the map), never the clock, so a route plays the same at any frame rate.
struct RouteCondition {
    /// The cat has reached this x: while it runs, in the direction it runs (running right, x at or
    /// beyond it); while it stands, once it has come to or crossed it since the step began.
    std::optional<float> x;
    /// Strict comparisons of the subject's position, units.
    std::optional<float> xAbove, xBelow, yAbove, yBelow;
    std::optional<bool> grounded;  ///< The cat stands on something (with the movement's coyote time).
    std::optional<bool> dead;      ///< The cat is dead (true) or alive again (false).
    /// A named object of the map that must be within `within` units of the cat (centre to centre; for a
    /// mover, its moving part). Empty: no such test.
    std::string near;
    float within = 1.f;
    /// The object whose position `x`, `xAbove` ... test; empty: the cat.
    std::string object;

    [[nodiscard]] bool Empty() const {
        return !x && !xAbove && !xBelow && !yAbove && !yBelow && !grounded && !dead && near.empty();
    }
    /// The names of the map objects it reads.
    [[nodiscard]] std::vector<std::string> ObjectNames() const;
    /// As a designer writes it: "x 12.5, grounded".
    [[nodiscard]] std::string Describe() const;
};

/// One instruction of a route.
struct RouteStep {
    enum class Kind {
        Run,       ///< Hold a direction from now on; with a condition, this step lasts until it holds.
        Jump,      ///< Press jump now and hold it `seconds`; the direction held stays.
        JumpWhen,  ///< Keep the direction until the condition holds, then jump as Jump does.
        Wait,      ///< Stand still until the condition holds.
        WaitFor,   ///< Stand still for `seconds` of game time.
    };
    Kind kind = Kind::Run;
    int direction = 0;  ///< Run: -1 left, 0 none, 1 right.
    std::optional<RouteCondition> condition;
    float seconds = 0.f;  ///< Jump and JumpWhen: seconds jump is held; WaitFor: seconds standing.

    /// As a designer writes it: "run right until x 12.5", "jump 0.35 s".
    [[nodiscard]] std::string Describe() const;
};

/// How well a route plays the level: the pack wants a clean run (which should win) and worse ones.
enum class RouteSkill {
    Clean,     ///< No death, no pause: the line to beat.
    Hesitant,  ///< Stops and looks, never dies.
    Sloppy,    ///< Dies once or twice.
};
[[nodiscard]] std::string_view RouteSkillName(RouteSkill skill);

/// One way through a level, played by input alone (RoutePlayer). Its recording is named after it.
struct Route {
    std::string name;  ///< Unique in its file; letters, digits, '-' and '_' (it names a file).
    RouteSkill skill = RouteSkill::Clean;
    std::string label;  ///< Free text for the designer.
    std::vector<RouteStep> steps;
};

/// The routes stored beside a level's map ("lab_1.tmx" has "lab_1.routes.json").
struct LevelRoutes {
    std::filesystem::path file;
    std::vector<Route> routes;

    /// The route of that name, or null.
    [[nodiscard]] const Route* Find(std::string_view name) const;
    /// The routes file of a map: the map's name with ".routes.json" in place of its extension.
    [[nodiscard]] static std::filesystem::path FileBeside(const std::filesystem::path& map);
};

}  // namespace Lumiro::LevelManagement
