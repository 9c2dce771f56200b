// The game in a real window on the real clock, as a player starts it: the time from launch to the
// first picture, then a race with five rivals steered by a stored route, paced at 60 frames a second,
// with the frames it kept up, the CPU of the whole process (the software GL's threads too) and its
// peak memory.
#include "window_bench.h"

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/host/engine.h"
#include "engine/host/main_loop.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/level/routes/route_run.h"
#include "gameplay/level/states/level_states_handler.h"
#include "race_rig.h"

namespace bench {
namespace {

using namespace Lumiro::LevelManagement;

// User plus system time of the process so far, added up over all its threads. The total counts
// from the process's start, so the race's cost is the difference of two readings.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Whole seconds plus microseconds: 2 s and 500,000 µs give 2.5.
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
long StatusKilobytes(const std::string& field) {
    // The colon is part of the match, so a longer field name with the same beginning isn't taken.
    // `stol` skips the blanks before the number and stops at the unit behind it. An unreadable
    // file or an absent field gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Seconds since 1970 rather than the loop's own clock, because the result is compared with
// `launchedAt`, which must be on the same scale.
double EpochSeconds() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

}  // namespace

// Runs one loop through boot, menu, loading and race; a phase moves on when its condition holds
// after a frame. Returns 1 when the route reports an error in a run without a time limit,
// otherwise 0. Exceptions, such as one for an absent route number, pass to the caller.
int RunWindowRace(const WindowOptions& options) {
    std::filesystem::path dataDir = ReturningPlayerData();
    // Declared before the window and the game, so it is destroyed after them and the folder goes
    // only once the game has. The error code keeps the destructor from throwing.
    struct RemoveAtEnd {
        std::filesystem::path path;
        ~RemoveAtEnd() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removeAtEnd{dataDir};

    // Outlives the game attached to it, as locals are destroyed in reverse order.
    engine::Window window({.width = options.width, .height = options.height});
    window.SetClearColor(app::Game::ClearColor);
    engine::RealClock clock;
    app::Game game(clock, BenchConfig(dataDir, {}));
    engine::Engine& e = game.GetEngine();
    window.Attach(e);
    game.Start();
    engine::World& world = e.GetWorld();

    enum class Phase { Boot, Menu, Loading, Racing, Done } phase = Phase::Boot;
    double firstPicture = -1.0;
    double last = clock.Seconds(), due = last, period = 1.0 / options.fps;
    double raceStart = 0.0, raceCpuStart = 0.0, menuSince = 0.0;
    long raceFrames = 0, lateFrames = 0;
    std::vector<double> frameWork, runWork, presentWork;
    // Outside the loop and ahead of `run`, so the loaded routes last as long as the run built from
    // one of them.
    LevelRoutes routes;
    std::unique_ptr<RouteRun> run;
    std::string error;
    while (phase != Phase::Done && !e.QuitRequested()) {
        window.PumpEvents(e);
        // Three readings split the frame: `now` to `ran` is the engine's work, `ran` to `after`
        // the present. With 10.000, 10.006 and 10.008 s that makes 6 ms and 2 ms, 8 ms together.
        // Event pumping falls before `now`, outside all three samples.
        double now = clock.Seconds();
        double frame = now - last;
        last = now;
        window.BeginDraw();
        e.RunFrame(frame);
        double ran = clock.Seconds();
        window.Present();
        double after = clock.Seconds();
        // Checked after the present, so the picture has been handed over by then. The negative
        // start value makes this happen once.
        if (firstPicture < 0.0 && world.ActiveScene().Name() == app::Game::FirstScene) {
            firstPicture = EpochSeconds() - options.launchedAt;
            fmt::print("first picture {:.3f} s after launch\n", firstPicture);
            std::fflush(stdout);
        }
        switch (phase) {
            case Phase::Boot:
                if (world.ActiveScene().Name() == "MainMenu" && !world.IsLoading()) {
                    phase = Phase::Menu;
                    menuSince = after;
                }
                break;
            case Phase::Menu:
                // A second in the menu, as a player would look at it, then the race.
                if (after - menuSince > 1.0) {
                    fmt::print("memory in the menu {:.1f} MB (peak {:.1f} MB)\n",
                               static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0,
                               static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0);
                    ChooseLevel(e, options.level);
                    phase = Phase::Loading;
                }
                break;
            case Phase::Loading:
                if (InLevel(world)) {
                    auto* handler = world.ActiveScene().FindFirst<LevelStatesHandler>();
                    LevelInfo* level = handler ? handler->CurrentLevel() : nullptr;
                    // Leaves the switch, not the loop: the phase stays at loading and the next
                    // frame tries again.
                    if (!level) break;
                    const LevelTemplate& info = level->Template();
                    routes = RouteLoader::Load(info.levelsFolder / LevelRoutes::FileBeside(info.map));
                    RouteRun::Settings settings;
                    settings.record = false;
                    settings.timeLimit = 600.0;
                    settings.settleSeconds = 0.0;
                    // Routes count from 1. `at` throws for a number beyond the list, and for 0
                    // too, since -1 becomes a huge index.
                    run = std::make_unique<RouteRun>(
                        e, routes.routes.at(static_cast<size_t>(options.route - 1)), settings);
                    // The game now holds a pointer into `run`, which is why the override is
                    // cleared when the race ends.
                    game.SetInputOverride(&run->Player());
                    raceStart = after;
                    raceCpuStart = ProcessCpuSeconds();
                    fmt::print("peak memory before the race {:.1f} MB (now {:.1f} MB)\n",
                               static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0,
                               static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0);
                    phase = Phase::Racing;
                }
                break;
            case Phase::Racing:
                ++raceFrames;
                if (raceFrames % 300 == 0) {
                    fmt::print("{} frames in {:.1f} s, memory {:.1f} MB\n", raceFrames, after - raceStart,
                               static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0);
                    std::fflush(stdout);
                }
                frameWork.push_back((after - now) * 1e3);
                runWork.push_back((ran - now) * 1e3);
                presentWork.push_back((after - ran) * 1e3);
                // `frame` is the time from the previous frame's start to this one's, waiting
                // included. At 60 frames a second the limit is 25 ms; one very long gap still
                // counts as one late frame.
                if (frame > period * 1.5) ++lateFrames;
                run->Update();
                // With `seconds` at 0 or below only the route's end stops the race.
                if (run->Done() || (options.seconds > 0.0 && after - raceStart >= options.seconds)) {
                    error = run->Error();
                    game.SetInputOverride(nullptr);
                    phase = Phase::Done;
                }
                break;
            case Phase::Done:
                break;
        }
        // A frame that is behind gets no positive delay and goes straight on to the next.
        double delay = engine::FrameDelay(due, clock.Seconds(), period);
        if (delay > 0.0) window.Sleep(delay);
    }
    double raceSeconds = clock.Seconds() - raceStart;
    double cpu = ProcessCpuSeconds() - raceCpuStart;
    // A run cut off by its time limit is reported even if the route has an error.
    if (!error.empty() && options.seconds <= 0.0) {
        fmt::print(stderr, "lumiro-bench: the route failed: {}\n", error);
        return 1;
    }
    Spread work = SpreadOf(frameWork);
    fmt::print("level {} route {} at {}x{}: {} frames in {:.2f} s = {:.1f} frames a second ({} late)\n",
               options.level, options.route, options.width, options.height, raceFrames, raceSeconds,
               static_cast<double>(raceFrames) / raceSeconds, lateFrames);
    fmt::print("frame work (run, draw, present) median {:.2f} ms, 99th percentile {:.2f} ms\n", work.median,
               work.p99);
    // Each median is taken from its own sorted samples, so the two need not add up to the frame's
    // median.
    Spread running = SpreadOf(runWork), presenting = SpreadOf(presentWork);
    fmt::print(
        "of which the frame median {:.2f} ms (99th percentile {:.2f}), present median {:.2f} ms ({:.2f})\n",
        running.median, running.p99, presenting.median, presenting.p99);
    // 12 s of CPU in a 10 s race is 1.20 cores; several busy threads can take it above 1.
    fmt::print("CPU during the race {:.2f} s = {:.2f} cores\n", cpu, cpu / raceSeconds);
    fmt::print("peak memory {:.1f} MB\n", static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0);
    fmt::print("art: {} pictures on {} atlas pages\n", e.GetRenderer().Art().SpriteCount(),
               e.GetRenderer().Art().PageCount());
    e.Quit();
    return 0;
}

}  // namespace bench
