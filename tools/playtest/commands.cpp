/*
 * Turns the lines of a playtest script into input and waits for a running game. A command pairs a
 * check, which looks only at the words of its line, with a run, which parses the same words again
 * and drives the Playtest. The runs index words without counting them, so they rely on the check
 * having passed. Input is queued on the engine's Input, and frames are stepped through RunFor,
 * RunUntil and Frame. Questions about what is on the screen go through the Playtest's hooks, which
 * may be unset. The table near the end ties the parts together, and FindCommand looks a row up by
 * name.
 */
#include "commands.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweener.h"
#include "playtest.h"

namespace playtest {
namespace {

using engine::Vec2;

// Used by `until` and `follow` when the line gives no SECONDS.
constexpr double DefaultTimeout = 30.0;
constexpr double TapSeconds = 0.1;  ///< How long a tap's finger stays down.

// Does not return, so a check can go on after the call as if the words were good.
[[noreturn]] void Bad(const ScriptLine& line, std::string_view usage) {
    throw ScriptError(line.number, fmt::format("expected `{}`", usage));
}

// The command's own name counts as a word: `wait SECONDS` is 2. Checks call this before they index
// `words`, which is not bounds-checked everywhere.
void Count(const ScriptLine& line, size_t min, size_t max, std::string_view usage) {
    if (line.words.size() < min || line.words.size() > max) Bad(line, usage);
}

// The reference points into `line` and lives as long as it does.
const std::string& Word(const ScriptLine& line, size_t i) {
    return line.words.at(i).text;
}

// Zero passes.
double Seconds(const ScriptLine& line, size_t i) {
    double s = NumberWord(line, i, "SECONDS");
    if (s < 0.0) throw ScriptError(line.number, "SECONDS must not be negative");
    return s;
}

// Reads words i and i + 1, so both must have been counted before.
Vec2 Point(const ScriptLine& line, size_t i) {
    return {static_cast<float>(NumberWord(line, i, "X")), static_cast<float>(NumberWord(line, i + 1, "Y"))};
}

/// The smallest finger id (from 1) that is not on the screen.
int FreeFinger(engine::Input& input) {
    // Skips fingers that `touch` lines hold down, so a tap does not take over one of them: with 1
    // and 2 down the result is 3.
    int id = 1;
    while (input.FindTouch(id)) ++id;
    return id;
}

// The finger stays down across the frames of RunFor, so the game can see it held. The closing
// frame lets the game handle the release before anything else is queued.
void Tap(Playtest& p, Vec2 at) {
    engine::Input& input = p.GetEngine().GetInput();
    int id = FreeFinger(input);
    input.QueueTouchDown(id, at);
    p.RunFor(TapSeconds);
    input.QueueTouchUp(id, at);
    p.Frame();
}

// Moves the finger in equal steps, one a frame. A frame runs before the first move, so the press
// is taken in at `from` first.
void Swipe(Playtest& p, Vec2 from, Vec2 to, double seconds) {
    engine::Input& input = p.GetEngine().GetInput();
    int id = FreeFinger(input);
    input.QueueTouchDown(id, from);
    // With frames of 1/60 s, 0.5 s makes 30 moves; the 1e-9 keeps a quotient rounded to just above
    // 30 from adding a 31st. A swipe of 0 s still gets one move.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / p.FrameSeconds() - 1e-9)));
    for (int i = 1; i <= frames; ++i) {
        p.Frame();
        // At i == frames the fraction is 1, so the last move lands on `to`, and the release is
        // queued behind it with no frame between.
        input.QueueTouchMove(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    input.QueueTouchUp(id, to);
    p.Frame();
}

// Hands the hook back by reference, so a caller can use it in the same expression or keep it for a
// wait. An unset hook fails the line with a message instead of throwing std::bad_function_call
// when called.
template <class Hook>
const Hook& Need(const Hook& hook, std::string_view what) {
    if (!hook) throw LineFailed(fmt::format("{} is not available in this build yet", what));
    return hook;
}

// --- the commands -----------------------------------------------------------------------------------

void CheckWait(const ScriptLine& l) {
    Count(l, 2, 2, "wait SECONDS");
    Seconds(l, 1);
}
void RunWait(Playtest& p, const ScriptLine& l) {
    p.RunFor(Seconds(l, 1));
}

constexpr std::string_view UntilUsage =
    "until scene NAME [SECONDS]|until text \"TEXT\" [SECONDS]|until object NAME [SECONDS]";
// Checks the kind and the optional time. NAME is left alone, since whether it exists is known only
// in the running game.
void CheckUntil(const ScriptLine& l) {
    Count(l, 3, 4, UntilUsage);
    const std::string& what = Word(l, 1);
    if (what != "scene" && what != "text" && what != "object") Bad(l, UntilUsage);
    if (l.words.size() == 4) Seconds(l, 3);
}
/// What `until WHAT NAME` waits for, and what it says when the wait runs out.
struct Condition {
    std::function<bool()> holds;
    // Becomes the text of LineFailed when the wait is given up.
    std::string missing;
};

// Only builds the condition; the caller does the waiting, and `timeout` is used here just for the
// message. The lambdas copy `name` because they outlive this call, and hold the world, the
// Playtest and the hook by reference. A kind that is neither scene nor object is taken as text,
// which is why the checks must refuse other words.
Condition UntilCondition(Playtest& p, const std::string& what, const std::string& name, double timeout) {
    engine::World& world = p.GetEngine().GetWorld();
    if (what == "scene")
        return {[&world, name] { return world.ActiveScene().Name() == name && !world.IsLoading(); },
                fmt::format("scene {} not reached within {} s", name, timeout)};
    if (what == "object")
        return {[&p, &world, name] {
                    // Looks the objects up afresh on every test, as the game may create or destroy
                    // them during the wait. Without an isVisible hook, being found is enough.
                    for (engine::Object* o : FindObjects(world, name))
                        if (!p.Hooks().isVisible || p.Hooks().isVisible(*o)) return true;
                    return false;
                },
                fmt::format("no visible object {} within {} s", name, timeout)};
    auto& find = Need(p.Hooks().findText, "until text");
    return {[&find, name] { return find(name).has_value(); },
            fmt::format("no visible text \"{}\" within {} s", name, timeout)};
}

void RunUntil(Playtest& p, const ScriptLine& l) {
    const std::string& what = Word(l, 1);
    double timeout = l.words.size() == 4 ? Seconds(l, 3) : DefaultTimeout;
    Condition condition = UntilCondition(p, what, Word(l, 2), timeout);
    if (p.RunUntil(condition.holds, timeout)) return;
    // Added after the wait, so that the message names the scene the game was really in when time
    // ran out.
    if (what == "scene")
        condition.missing +=
            fmt::format(" (the scene is '{}')", p.GetEngine().GetWorld().ActiveScene().Name());
    throw LineFailed(condition.missing);
}

constexpr std::string_view TapUsage = "tap X Y|tap \"TEXT\"|tap @OBJECT";
// Three words are a point. Two words need quotes or an '@', so `tap Play` is refused, while a
// quoted "@Play" is a text and not an object.
void CheckTap(const ScriptLine& l) {
    Count(l, 2, 3, TapUsage);
    if (l.words.size() == 3)
        Point(l, 1);
    else if (!l.words[1].quoted && !Word(l, 1).starts_with('@'))
        Bad(l, TapUsage);
}
// The target's place is looked up once, before the finger goes down; the tap does not follow a
// target that moves.
void RunTap(Playtest& p, const ScriptLine& l) {
    if (l.words.size() == 3) return Tap(p, Point(l, 1));
    if (l.words[1].quoted) {
        auto at = Need(p.Hooks().findText, "tap \"TEXT\"")(Word(l, 1));
        if (!at) throw LineFailed(fmt::format("no visible text \"{}\" to tap", Word(l, 1)));
        return Tap(p, *at);
    }
    // Drops the '@', so `@PlayButton` looks for PlayButton.
    std::string name = Word(l, 1).substr(1);
    auto at = Need(p.Hooks().findObjectOnScreen, "tap @OBJECT")(name);
    if (!at) throw LineFailed(fmt::format("no visible object {} to tap", name));
    Tap(p, *at);
}

// The points take words 1-2 and 3-4, which leaves word 5 for the time.
void CheckSwipe(const ScriptLine& l) {
    Count(l, 6, 6, "swipe X1 Y1 X2 Y2 SECONDS");
    Point(l, 1);
    Point(l, 3);
    Seconds(l, 5);
}
void RunSwipe(Playtest& p, const ScriptLine& l) {
    Swipe(p, Point(l, 1), Point(l, 3), Seconds(l, 5));
}

constexpr std::string_view TouchUsage = "touch ID down|move|up X Y";
void CheckTouch(const ScriptLine& l) {
    Count(l, 5, 5, TouchUsage);
    double id = NumberWord(l, 1, "ID");
    // RunTouch casts the ID to int, so a fraction is refused here rather than dropped there.
    if (id < 0 || id != std::floor(id)) throw ScriptError(l.number, "ID must be a whole number from 0");
    const std::string& action = Word(l, 2);
    if (action != "down" && action != "move" && action != "up") Bad(l, TouchUsage);
    Point(l, 3);
}
// Queues one event and steps no frame itself, unlike Tap. The finger stays down after the line
// ends, until an `up` with the same ID.
void RunTouch(Playtest& p, const ScriptLine& l) {
    engine::Input& input = p.GetEngine().GetInput();
    int id = static_cast<int>(NumberWord(l, 1, "ID"));
    Vec2 at = Point(l, 3);
    const std::string& action = Word(l, 2);
    // CheckTouch has let through only the three actions, so the last branch is `up`.
    if (action == "down")
        input.QueueTouchDown(id, at);
    else if (action == "move")
        input.QueueTouchMove(id, at);
    else
        input.QueueTouchUp(id, at);
}

void CheckKey(const ScriptLine& l) {
    Count(l, 3, 3, "key NAME down|up");
    if (Word(l, 2) != "down" && Word(l, 2) != "up") Bad(l, "key NAME down|up");
}
// A `down` holds the key past the end of the line; another line has to let it go.
void RunKey(Playtest& p, const ScriptLine& l) {
    p.GetEngine().GetInput().QueueKey(Word(l, 1), Word(l, 2) == "down");
}

void CheckType(const ScriptLine& l) {
    Count(l, 2, 2, "type \"TEXT\"");
    if (!l.words[1].quoted) Bad(l, "type \"TEXT\"");
}
void RunType(Playtest& p, const ScriptLine& l) {
    p.GetEngine().GetInput().QueueText(Word(l, 1));
}

void CheckRoute(const ScriptLine& l) {
    Count(l, 1, 2, "route [N]");
    if (l.words.size() == 2 && NumberWord(l, 1, "N") < 1) throw ScriptError(l.number, "N counts from 1");
}
// startRoute answers with an error text, empty when the route has started. The line then holds the
// script until routeDone says so, for at most 600 s.
void RunRoute(Playtest& p, const ScriptLine& l) {
    int n = l.words.size() == 2 ? static_cast<int>(NumberWord(l, 1, "N")) : 1;
    std::string error = Need(p.Hooks().startRoute, "route")(n);
    if (!error.empty()) throw LineFailed(error);
    auto& done = Need(p.Hooks().routeDone, "route");
    if (!p.RunUntil(done, 600.0))
        throw LineFailed(fmt::format("route {} did not reach the finish in 600 s", n));
}

void CheckMonkey(const ScriptLine& l) {
    Count(l, 2, 2, "monkey SECONDS");
    Seconds(l, 1);
}
/// Seeded random play: mostly taps (on visible controls when the build can name them), some swipes and
/// held keys, with short pauses between.
void RunMonkey(Playtest& p, const ScriptLine& l) {
    static constexpr const char* keys[] = {"Left", "Right", "Space", "Up", "A", "D", "W", "Escape"};
    engine::Random& random = p.MonkeyRandom();
    engine::Input& input = p.GetEngine().GetInput();
    Vec2 screen = p.ScreenSize();
    auto anywhere = [&] {
        return Vec2(random.Range(0.f, screen.x - 1.f), random.Range(0.f, screen.y - 1.f));
    };
    // Measured in unscaled time, so a game that sets its time scale to 0 does not keep the loop
    // going.
    double end = p.GetEngine().GetTime().unscaledTime + Seconds(l, 1);
    // Looked at only between actions, so the last one and its pause may run past the end.
    while (p.GetEngine().GetTime().unscaledTime < end && !p.GetEngine().QuitRequested()) {
        float roll = random.Value();
        // The bounds add up: 70% taps, the next 15% swipes and the last 15% held keys. A roll of
        // 0.8 swipes.
        if (roll < 0.7f) {
            std::vector<Vec2> controls;
            if (p.Hooks().visibleControls) controls = p.Hooks().visibleControls();
            // The empty test comes first, so Pick is not handed an empty span. With controls in
            // sight, 0.7 * 0.8, or 56% of the actions, tap one of them.
            bool onControl = !controls.empty() && random.Chance(0.8f);
            Tap(p, onControl ? random.Pick(std::span<Vec2>(controls)) : anywhere());
        } else if (roll < 0.85f) {
            Swipe(p, anywhere(), anywhere(), random.Range(0.1f, 0.5f));
        } else {
            const char* key = random.Pick(std::span<const char* const>(keys));
            input.QueueKey(key, true);
            p.RunFor(random.Range(0.05f, 0.6f));
            input.QueueKey(key, false);
        }
        p.RunFor(random.Range(0.05f, 0.4f));
    }
}

void CheckHome(const ScriptLine& l) {
    Count(l, 1, 2, "home [SECONDS]");
    if (l.words.size() == 2) Seconds(l, 1);
}
/// Finds the way back to the main menu as a player would, by tapping what leads out of each screen,
/// and fails when it is not found in time: the check that no screen traps the player. A level with no
/// way out (the guided first level) is played to its finish by its stored route.
void RunHome(Playtest& p, const ScriptLine& l) {
    double timeout = l.words.size() == 2 ? Seconds(l, 1) : 60.0;
    auto& wayHome = Need(p.Hooks().wayHome, "home");
    auto& atHome = Need(p.Hooks().atHome, "home");
    engine::Engine& e = p.GetEngine();
    engine::Input& input = e.GetInput();
    // Let go of whatever the script still holds.
    for (const char* key : {"Left", "Right", "Space", "Up", "A", "D", "W", "Escape"})
        input.QueueKey(key, false);
    const double end = e.GetTime().unscaledTime + timeout;
    constexpr double patience = 3.0;  ///< Seconds without a way out before a level is played out.
    // Seconds waited since the last tap or finished attempt; what makes progress sets it back to
    // 0.
    double idle = 0.0;
    // True while a stored route plays the level.
    bool routing = false;
    int taps = 0;
    while (!atHome()) {
        // Tested on every pass, so a route being played has to fit in the same timeout.
        if (e.GetTime().unscaledTime >= end || e.QuitRequested())
            throw LineFailed(
                fmt::format("no way back to the main menu within {} s ({} taps; the scene is '{}', its time "
                            "scale {})",
                            timeout, taps, e.GetWorld().ActiveScene().Name(), e.GetTime().timeScale));
        // Nothing is tapped while the route plays, as a tap could disturb it. Once it is done, the
        // next pass looks for a way out again.
        if (routing) {
            routing = !Need(p.Hooks().routeDone, "home")();
            p.RunFor(0.1);
            continue;
        }
        if (auto at = wayHome()) {
            Tap(p, *at);
            ++taps;
            idle = 0.0;
            p.RunFor(0.6);  // a popup's or a screen's way in
            continue;
        }
        // Idle time grows by 0.25 s a pass, so this takes four passes with no way out.
        if (idle >= 1.0 && RealTimeBound()) {
            // A full-screen ad's page draws its own close button in its top right corner once it may
            // be closed.
            Tap(p, {p.ScreenSize().x - 51.f, 49.f});
            ++taps;
            idle = 0.0;
            continue;
        }
        // Asked only in the scene named "Level" and when the build has the hook, which is tested
        // here because `home` can do without it.
        if (idle >= patience && e.GetWorld().ActiveScene().Name() == "Level" && p.Hooks().startRoute) {
            std::string error = p.Hooks().startRoute(1);
            if (!error.empty())
                throw LineFailed("the level shows no way out and cannot be played out: " + error);
            routing = true;
            idle = 0.0;
            continue;
        }
        p.RunFor(0.25);
        idle += 0.25;
    }
}

/// Resident memory of this process in KiB, or 0 where it cannot be read.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The file counts in pages: with pages of 4096 bytes, 1000 resident pages are 4000 KiB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Prints one line of JSON with its keys in the order written here. std::endl flushes it, so a
// reader on a pipe gets it at once.
void RunCounts(Playtest& p, const ScriptLine&) {
    engine::Engine& e = p.GetEngine();
    nlohmann::ordered_json line = {{"objects", e.GetWorld().ObjectCount()},
                                   {"components", e.GetWorld().ComponentCount()},
                                   {"tweens", e.GetTweens().ActiveCount()},
                                   {"routines", e.GetScheduler().RunningCount()},
                                   {"rssKiB", ResidentKiB()}};
    std::cout << line.dump() << std::endl;
}

void CheckFocus(const ScriptLine& l) {
    Count(l, 2, 2, "focus off|on");
    if (Word(l, 1) != "off" && Word(l, 1) != "on") Bad(l, "focus off|on");
}
void RunFocus(Playtest& p, const ScriptLine& l) {
    engine::Engine& e = p.GetEngine();
    // As a phone does it: focus goes before the pause, and comes back after it.
    if (Word(l, 1) == "off") {
        e.SetFocus(false);
        e.SetPaused(true);
    } else {
        e.SetPaused(false);
        e.SetFocus(true);
    }
}

constexpr std::string_view FollowUsage = "follow [SECONDS]|follow until scene|text|object NAME [SECONDS]";
// With `until` the words shift by one against CheckUntil: the kind is word 2, the name word 3 and
// the time word 4.
void CheckFollow(const ScriptLine& l) {
    if (l.words.size() >= 2 && Word(l, 1) == "until") {
        Count(l, 4, 5, FollowUsage);
        const std::string& what = Word(l, 2);
        if (what != "scene" && what != "text" && what != "object") Bad(l, FollowUsage);
        if (l.words.size() == 5) Seconds(l, 4);
        return;
    }
    Count(l, 1, 2, FollowUsage);
    if (l.words.size() == 2) Seconds(l, 1);
}

/// Does what the finger shows: a tap on its target, or a swipe across it the way it moves. Then waits
/// for the step to end, since a step that outlives what it asked for would hold the player.
void FollowStep(Playtest& p, const PointedStep& step) {
    // Goes to stderr, which keeps stdout for what `state`, `counts` and `texts` print.
    fmt::print(stderr, "follow: {} {}\n", step.swipe ? "swipe" : "tap", step.path);
    if (step.swipe)
        Swipe(p, step.centre, step.centre + step.direction * step.distance, 0.4);
    else
        Tap(p, step.centre);
    // Not tested here: RunFollow has already done so through Need.
    auto& pointed = p.Hooks().pointedStep;
    // A step counts as ended when no finger shows or it points at another target. Two steps in a
    // row on the same target look like one.
    auto ended = [&] {
        auto now = pointed();
        return !now || now->target != step.target;
    };
    if (!p.RunUntil(ended, 3.0))
        throw LineFailed(fmt::format("the finger still points at {} ({:.0f}, {:.0f}) 3 s after it was {}",
                                     step.path, step.centre.x, step.centre.y,
                                     step.swipe ? "swiped" : "tapped"));
}

void RunFollow(Playtest& p, const ScriptLine& l) {
    auto& pointed = Need(p.Hooks().pointedStep, "follow");
    if (Word(l, 0) == "follow" && l.words.size() >= 2 && Word(l, 1) == "until") {
        double timeout = l.words.size() == 5 ? Seconds(l, 4) : DefaultTimeout;
        Condition condition = UntilCondition(p, Word(l, 2), Word(l, 3), timeout);
        double end = p.GetEngine().GetTime().unscaledTime + timeout;
        // The condition comes first, so a line that already holds taps nothing. The time is looked
        // at between steps, and a step may itself take some seconds, so the line can overrun its
        // timeout a little.
        while (!condition.holds()) {
            if (p.GetEngine().GetTime().unscaledTime >= end || p.GetEngine().QuitRequested())
                throw LineFailed(condition.missing + " while following the finger");
            if (auto step = pointed())
                FollowStep(p, *step);
            else
                p.Frame();
        }
        return;
    }
    double timeout = l.words.size() == 2 ? Seconds(l, 1) : DefaultTimeout;
    if (!p.RunUntil([&] { return pointed().has_value(); }, timeout))
        throw LineFailed(fmt::format("no tutorial finger showed within {} s", timeout));
    // Asks the hook again, relying on it still giving the step that ended the wait.
    FollowStep(p, *pointed());
}

// Takes the '+' off a copy, since the line is const, and lets NumberWord read the rest: `+2.5`
// gives 2.5. The copy keeps the line's number for error messages.
double Hours(const ScriptLine& l) {
    ScriptLine signless = l;
    if (signless.words.size() == 2 && signless.words[1].text.starts_with('+'))
        signless.words[1].text.erase(0, 1);
    return NumberWord(signless, 1, "HOURS");
}
void CheckClock(const ScriptLine& l) {
    Count(l, 2, 2, "clock +HOURS");
    Hours(l);
}
void RunClock(Playtest& p, const ScriptLine& l) {
    p.MoveWallClock(Hours(l));
}

void CheckScreenshot(const ScriptLine& l) {
    Count(l, 2, 2, "screenshot FILE");
}
void RunScreenshot(Playtest& p, const ScriptLine& l) {
    // A picture that cannot be made fails its line like any other command.
    try {
        p.Screenshot(Word(l, 1));
    } catch (const std::runtime_error& e) {
        throw LineFailed(e.what());
    }
}

// Shared by the commands without arguments, whose usage is just their name.
void CheckBare(const ScriptLine& l) {
    if (l.words.size() != 1) Bad(l, Word(l, 0));
}
void RunTexts(Playtest& p, const ScriptLine&) {
    for (const std::string& text : Need(p.Hooks().visibleTexts, "texts")()) std::cout << text << '\n';
    // The texts end in '\n', which need not flush, so the list is flushed once at its end.
    std::cout.flush();
}

void RunState(Playtest& p, const ScriptLine&) {
    engine::Engine& e = p.GetEngine();
    // The values are JSON text, not plain strings: a scene called Level is stored with its quotes,
    // and dump() escapes what needs it. Starting the level's fields as null keeps the keys and
    // their order the same when no hook fills them in.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"scene", nlohmann::json(e.GetWorld().ActiveScene().Name()).dump()},
        {"level", "null"},
        {"x", "null"},
        {"y", "null"},
        {"deaths", "null"},
        {"finished", "null"},
        {"place", "null"},
        {"time", "null"},
        {"rivals", "null"},
        {"worn", "null"},
        {"podium", "null"},
        {"timeScale", nlohmann::json(e.GetTime().timeScale).dump()},
    };
    // The hook gets the whole list and may change or add fields; what it leaves must still parse
    // as JSON below.
    if (p.Hooks().addState) p.Hooks().addState(fields);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (const auto& [key, value] : fields) line[key] = nlohmann::ordered_json::parse(value);
    std::cout << line.dump() << std::endl;
}

// A new command needs a row here to be found and listed. The array is constexpr, so its usages
// must be constants too.
constexpr Command commands[] = {
    {"wait", "wait SECONDS", CheckWait, RunWait},
    {"until", UntilUsage, CheckUntil, RunUntil},
    {"tap", TapUsage, CheckTap, RunTap},
    {"swipe", "swipe X1 Y1 X2 Y2 SECONDS", CheckSwipe, RunSwipe},
    {"touch", TouchUsage, CheckTouch, RunTouch},
    {"key", "key NAME down|up", CheckKey, RunKey},
    {"type", "type \"TEXT\"", CheckType, RunType},
    {"route", "route [N]", CheckRoute, RunRoute},
    {"monkey", "monkey SECONDS", CheckMonkey, RunMonkey},
    {"home", "home [SECONDS]", CheckHome, RunHome},
    {"focus", "focus off|on", CheckFocus, RunFocus},
    {"follow", FollowUsage, CheckFollow, RunFollow},
    {"clock", "clock +HOURS (moves the wall clock; the simulated day starts 2026-01-05 09:00 UTC)",
     CheckClock, RunClock},
    {"screenshot", "screenshot FILE", CheckScreenshot, RunScreenshot},
    {"texts", "texts", CheckBare, RunTexts},
    {"state", "state", CheckBare, RunState},
    {"counts", "counts", CheckBare, RunCounts},
};

}  // namespace

// The span and the pointers from FindCommand refer to this static table, so they stay valid while
// the program runs.
std::span<const Command> Commands() {
    return commands;
}

// Matches the whole name, case included.
const Command* FindCommand(std::string_view name) {
    for (const Command& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace playtest
