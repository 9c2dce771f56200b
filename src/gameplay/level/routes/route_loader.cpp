/*
 * Turns the text of a routes file into LevelRoutes, or throws a RouteError at the first thing it
 * does not accept. Load reads the file and hands its text to Parse, which parses the JSON and
 * gives the root to a Reader. The Reader descends from Read through ReadRoute and Step to
 * Condition, checking member names, types and ranges on the way. As it goes it notes the route and
 * step it is at, and Fail puts them into the message, so these two members must stay current.
 */
#include "gameplay/level/routes/route_loader.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/json.h"

namespace Lumiro::LevelManagement {

namespace {

using engine::DumpJsonShort;
using engine::Json;

constexpr float DefaultHold = 0.35f;  ///< Seconds: a full jump with the shipped tuning.

std::string List(std::initializer_list<std::string_view> names) {
    std::string text;
    for (auto name : names) text += fmt::format("{}\"{}\"", text.empty() ? "" : ", ", name);
    return text;
}

// The name becomes part of a path, so dots and slashes are refused: "main-2" passes, "../main"
// does not. The written-out ranges keep the answer independent of the locale.
bool FileSafe(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

/// Walks one file; knows the route and step being read for every message.
class Reader {
public:
    explicit Reader(std::string file) : file(std::move(file)) {}

    // Must always throw: callers go on to use the value right after their check, with no return of
    // their own.
    [[noreturn]] void Fail(std::string reason) const {
        throw RouteError(file, route, step, std::move(reason));
    }

    // Turns a misspelt key into an error; otherwise a "run" step with "untill" would be accepted
    // and silently lose its condition.
    void OnlyMembers(const Json& object, std::string_view what,
                     std::initializer_list<std::string_view> allowed) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (auto name : allowed) known = known || it.key() == name;
            if (!known)
                Fail(fmt::format("{} has an unknown member \"{}\"; use {}", what, it.key(), List(allowed)));
        }
    }

    float Number(const Json& value, std::string_view key, float low, float high,
                 std::string_view example) const {
        if (!value.is_number())
            Fail(fmt::format("\"{}\" should be a number, not {}; write {}", key, DumpJsonShort(value),
                             example));
        float number = value.get<float>();
        // The negated range also refuses NaN, for which both comparisons are false. Both bounds
        // are allowed, and the value is already a float here, so 0.02 in the file equals the bound
        // 0.02f.
        if (!(number >= low && number <= high))
            Fail(fmt::format("\"{}\" is {}; keep it from {} to {}", key, number, low, high));
        return number;
    }

    std::string Name(const Json& value, std::string_view key) const {
        if (!value.is_string() || value.get<std::string>().empty())
            Fail(fmt::format("\"{}\" should be the name of an object of the map, not {}", key,
                             DumpJsonShort(value)));
        return value.get<std::string>();
    }

    bool Flag(const Json& value, std::string_view key) const {
        if (!value.is_boolean())
            Fail(fmt::format("\"{}\" should be true or false, not {}", key, DumpJsonShort(value)));
        return value.get<bool>();
    }

    // Reads the members in an order the later checks rely on: near before within, and the
    // positions before object. A member that is absent leaves its test unset, or within at its
    // default of 1.
    RouteCondition Condition(const Json& value, std::string_view key) const {
        constexpr std::string_view example = R"({"x": 12.5} or {"near": "lift", "within": 1})";
        if (!value.is_object())
            Fail(fmt::format("\"{}\" should be a condition such as {}, not {}", key, example,
                             DumpJsonShort(value)));
        OnlyMembers(value, fmt::format("the condition of \"{}\"", key),
                    {"x", "x_above", "x_below", "y_above", "y_below", "grounded", "dead", "near", "within",
                     "object"});
        constexpr float Far = 100000.f;
        RouteCondition c;
        // Positions must lie from -100000 to 100000. The doubled braces are fmt's escape, so the
        // example for x_below reads {"x_below": 4}.
        auto position = [&](std::string_view name, std::optional<float>& into) {
            if (const Json* m = engine::FindMember(value, name))
                into = Number(*m, name, -Far, Far, fmt::format("{{\"{}\": 4}}", name));
        };
        position("x", c.x);
        position("x_above", c.xAbove);
        position("x_below", c.xBelow);
        position("y_above", c.yAbove);
        position("y_below", c.yBelow);
        if (const Json* m = engine::FindMember(value, "grounded")) c.grounded = Flag(*m, "grounded");
        if (const Json* m = engine::FindMember(value, "dead")) c.dead = Flag(*m, "dead");
        if (const Json* m = engine::FindMember(value, "near")) c.near = Name(*m, "near");
        if (const Json* m = engine::FindMember(value, "within")) {
            if (c.near.empty())
                Fail("\"within\" goes with \"near\": name the object, {\"near\": \"lift\", \"within\": 1}");
            c.within = Number(*m, "within", 0.01f, Far, R"({"within": 1})");
        }
        if (const Json* m = engine::FindMember(value, "object")) {
            c.object = Name(*m, "object");
            // object applies to position tests alone, so {"object": "lift", "grounded": true} is
            // refused.
            if (!c.x && !c.xAbove && !c.xBelow && !c.yAbove && !c.yBelow)
                Fail(
                    fmt::format("\"object\" names whose position is tested; add a test such as "
                                "{{\"object\": \"{}\", \"x_below\": 14}}",
                                c.object));
        }
        // Empty ignores object and within, but both were refused above without their partner
        // tests, so what is caught here is a condition like {}.
        if (c.Empty())
            Fail(fmt::format("the condition of \"{}\" tests nothing; write one such as {}", key, example));
        return c;
    }

    RouteStep Step(const Json& value) const {
        const std::initializer_list<std::string_view> kinds = {"run", "jump", "jumpWhen", "wait", "waitFor"};
        if (!value.is_object())
            Fail(fmt::format("a step should be an object such as {{\"run\": \"right\"}}, not {}",
                             DumpJsonShort(value)));
        std::vector<std::string> found;
        // Keys are matched whole, so "jumpWhen" does not count as "jump". Matches are gathered in
        // the order of kinds, not of the file: a step with "wait" written before "run" is reported
        // as having both "run" and "wait".
        for (auto kind : kinds)
            if (value.contains(std::string(kind))) found.emplace_back(kind);
        if (found.empty())
            Fail(fmt::format("the step {} says nothing to do; give it one of {}", DumpJsonShort(value),
                             List(kinds)));
        if (found.size() > 1)
            Fail(fmt::format("the step has both \"{}\" and \"{}\"; split it into two steps", found[0],
                             found[1]));
        const std::string& kind = found[0];
        const Json& body = value.at(kind);
        // This local hides the member step inside this method; Fail still reads the member, so
        // messages keep the step number.
        RouteStep step;
        if (kind == "run") {
            OnlyMembers(value, "a \"run\" step", {"run", "until"});
            step.kind = RouteStep::Kind::Run;
            std::string way = body.is_string() ? body.get<std::string>() : "";
            if (way == "left")
                step.direction = -1;
            else if (way == "right")
                step.direction = 1;
            else if (way == "none")
                step.direction = 0;
            else
                Fail(fmt::format("\"run\" should be \"left\", \"right\" or \"none\", not {}",
                                 DumpJsonShort(body)));
            if (value.contains("until")) step.condition = Condition(value.at("until"), "until");
        } else if (kind == "jump") {
            OnlyMembers(value, "a \"jump\" step", {"jump"});
            step.kind = RouteStep::Kind::Jump;
            step.seconds = Number(body, "jump", 0.02f, 5.f, R"({"jump": 0.35} (the seconds it is held))");
        } else if (kind == "jumpWhen") {
            OnlyMembers(value, "a \"jumpWhen\" step", {"jumpWhen", "hold"});
            step.kind = RouteStep::Kind::JumpWhen;
            step.condition = Condition(body, "jumpWhen");
            step.seconds = DefaultHold;
            if (value.contains("hold"))
                step.seconds = Number(value.at("hold"), "hold", 0.02f, 5.f, R"({"hold": 0.35})");
        } else if (kind == "wait") {
            OnlyMembers(value, "a \"wait\" step", {"wait"});
            step.kind = RouteStep::Kind::Wait;
            // Condition either returns at least one test or throws, so wait and jumpWhen steps
            // always carry a condition.
            step.condition = Condition(body, "wait");
        } else {
            OnlyMembers(value, "a \"waitFor\" step", {"waitFor"});
            step.kind = RouteStep::Kind::WaitFor;
            step.seconds = Number(body, "waitFor", 0.01f, 60.f, R"({"waitFor": 0.4} (seconds standing))");
        }
        return step;
    }

    Route ReadRoute(const Json& value, size_t index, std::set<std::string>& names) {
        // Until the name is known, messages use the position counted from 1: index 0 is "#1". step
        // goes back to 0 so that errors about the route itself name no step.
        route = fmt::format("#{}", index + 1);
        step = 0;
        if (!value.is_object())
            Fail(fmt::format("a route should be an object with \"name\", \"skill\" and \"steps\", not {}",
                             DumpJsonShort(value)));
        OnlyMembers(value, "the route", {"name", "skill", "label", "steps"});
        Route r;
        const Json* name = engine::FindMember(value, "name");
        if (!name || !name->is_string() || !FileSafe(name->get<std::string>()))
            Fail(
                fmt::format("\"name\" should be letters, digits, '-' or '_' (it names the recording), not {}",
                            name ? DumpJsonShort(*name) : "missing"));
        r.name = name->get<std::string>();
        route = fmt::format("\"{}\"", r.name);
        // names is shared by the whole file, and second is false when the name is already in it.
        // Two routes of one name would record to the same file.
        if (!names.insert(r.name).second)
            Fail("the name is used by an earlier route; give each route its own");
        if (const Json* skill = engine::FindMember(value, "skill")) {
            std::string s = skill->is_string() ? skill->get<std::string>() : "";
            if (s == "clean")
                r.skill = RouteSkill::Clean;
            else if (s == "hesitant")
                r.skill = RouteSkill::Hesitant;
            else if (s == "sloppy")
                r.skill = RouteSkill::Sloppy;
            else
                Fail(fmt::format("\"skill\" should be \"clean\", \"hesitant\" or \"sloppy\", not {}",
                                 DumpJsonShort(*skill)));
        } else {
            // The skill has to be written out, even though Route itself starts as Clean.
            Fail("\"skill\" is missing; write \"clean\", \"hesitant\" or \"sloppy\"");
        }
        if (const Json* label = engine::FindMember(value, "label")) {
            if (!label->is_string())
                Fail(fmt::format("\"label\" should be text, not {}", DumpJsonShort(*label)));
            r.label = label->get<std::string>();
        }
        const Json* steps = engine::FindMember(value, "steps");
        if (!steps || !steps->is_array() || steps->empty())
            Fail(R"("steps" should be a list of at least one step, such as [{"run": "right"}])");
        for (size_t i = 0; i < steps->size(); ++i) {
            step = static_cast<int>(i + 1);
            r.steps.push_back(Step((*steps)[i]));
        }
        step = 0;
        return r;
    }

    LevelRoutes Read(const Json& root) {
        // route is still empty and step still 0 during these checks, so their messages name the
        // file alone.
        if (!root.is_object()) Fail(R"(the file should be an object {"routes": [...]})");
        OnlyMembers(root, "the file", {"routes"});
        const Json* routes = engine::FindMember(root, "routes");
        if (!routes || !routes->is_array() || routes->empty())
            Fail(R"("routes" should be a list of at least one route)");
        LevelRoutes result;
        std::set<std::string> names;
        for (size_t i = 0; i < routes->size(); ++i)
            result.routes.push_back(ReadRoute((*routes)[i], i, names));
        return result;
    }

private:
    std::string file;
    std::string route;
    int step = 0;
};

// Gives text such as lab_1.routes.json: route "main", step 3. An empty route or a step of 0 leaves
// that part out.
std::string Where(const std::string& file, const std::string& route, int step) {
    std::string where = file;
    if (!route.empty()) where += fmt::format(": route {}", route);
    if (step > 0) where += fmt::format(", step {}", step);
    return where;
}

}  // namespace

// The base class is initialised first, so the message is built from the arguments before the
// members move from them.
RouteError::RouteError(std::string f, std::string r, int s, std::string why)
    : std::runtime_error(Where(f, r, s) + ": " + why),
      file(std::move(f)),
      route(std::move(r)),
      step(s),
      reason(std::move(why)) {}

// fileName is not opened here: it labels errors and is stored in the result. Bad JSON becomes a
// RouteError too, so callers have one type to catch for syntax and content.
LevelRoutes RouteLoader::Parse(std::string_view text, const std::filesystem::path& fileName) {
    engine::JsonError error;
    std::optional<Json> root = engine::ParseJson(text, &error);
    if (!root) throw RouteError(fileName.string(), "", 0, error.Describe());
    LevelRoutes routes = Reader(fileName.string()).Read(*root);
    routes.file = fileName;
    return routes;
}

// A file that cannot be opened is reported as a RouteError like any error in its content, so the
// single catch in RivalRecordingMaker::Play covers both.
LevelRoutes RouteLoader::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RouteError(file.string(), "", 0, "cannot be read; is the path right?");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file);
}

}  // namespace Lumiro::LevelManagement
