// The game's own measures: a race with five rivals frame by frame, the same race undrawn and drawn,
// a level several times as long, loading a level (in a race and on its own, nine times), and the season
// pass and the skins shop open.
#include "race_bench.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/host/engine.h"
#include "engine/render/renderer.h"
#include "race_rig.h"

namespace bench {
namespace {

/// What a race frame by frame gave.
struct RaceFrames {
    std::vector<double> frameMs;  ///< CPU of each frame from the route's start to the finish.
    size_t slowest = 0;           ///< Index of the slowest of them.
    std::vector<double> buildMs;  ///< Of that, the renderer's culling, sorting and batch building.
    double loadMs = 0.0;
    double wallMs = 0.0;  ///< Wall time of the race's frames.
    int rivals = 0;
    std::string error;
};

/// Loads the level, plays the route to the finish (or `frameLimit` frames), timing every frame.
RaceFrames Race(Rig& rig, const std::string& level, int route, size_t frameLimit = 0) {
    RaceFrames race;
    race.loadMs = rig.LoadLevel(level);
    rig.StartRoute(route);
    engine::Renderer& renderer = rig.GetEngine().GetRenderer();
    double wallStart = WallMilliseconds();
    for (size_t frame = 0; frame < 20 * 60 * 60; ++frame) {
        race.frameMs.push_back(rig.TimedFrame());
        if (race.frameMs.back() > race.frameMs[race.slowest]) race.slowest = race.frameMs.size() - 1;
        race.buildMs.push_back(renderer.Stats().buildMilliseconds);
        if (frame % 60 == 0) race.rivals = std::max(race.rivals, rig.Rivals());
        if (frameLimit && race.frameMs.size() >= frameLimit) break;
        if (rig.RouteDone()) break;
    }
    race.wallMs = WallMilliseconds() - wallStart;
    // A long level's route ends where the first copy does; its frames still count.
    if (!frameLimit) race.error = rig.RouteError();
    rig.EndRoute();
    return race;
}

void Counters(benchmark::State& state, std::vector<double>& frames, std::vector<double>& builds) {
    Spread frame = SpreadOf(frames);
    Spread build = SpreadOf(builds);
    state.counters["median_ms"] = frame.median;
    state.counters["p99_ms"] = frame.p99;
    state.counters["max_ms"] = frame.max;
    state.counters["batch_median_ms"] = build.median;
    state.counters["frames"] = static_cast<double>(frames.size());
}

void RaceFrameCost(benchmark::State& state, const BenchOptions& options, const std::string& level,
                   BenchResults& results) {
    Rig rig;
    std::vector<double> frames, builds, loads;
    int rivals = 0;
    for (auto _ : state) {
        RaceFrames race = Race(rig, level, options.route);
        if (!race.error.empty()) {
            state.SkipWithError(race.error.c_str());
            return;
        }
        state.SetIterationTime(race.wallMs / 1e3);
        frames.insert(frames.end(), race.frameMs.begin(), race.frameMs.end());
        builds.insert(builds.end(), race.buildMs.begin(), race.buildMs.end());
        loads.push_back(race.loadMs);
        rivals = race.rivals;
        results.raceFrames = race.frameMs.size();
        state.counters["slowest_frame"] = static_cast<double>(race.slowest);
    }
    Counters(state, frames, builds);
    results.raceMedianMs = state.counters["median_ms"];
    state.counters["rivals"] = rivals;
    state.counters["load_median_ms"] = SpreadOf(loads).median;
    state.counters["load_max_ms"] = SpreadOf(loads).max;
    if (rivals != 5) state.SkipWithError(fmt::format("{} rivals raced, not 5", rivals).c_str());
}

void LongLevelFrameCost(benchmark::State& state, const BenchOptions& options, const std::string& level,
                        BenchResults& results) {
    LongLevelAssets assets(ProgramAssets(), level, options.copies);
    Rig rig({.assetsDir = assets.Folder()});
    std::vector<double> frames, builds, loads;
    for (auto _ : state) {
        // As many frames as the level's own race took: the route plays in the first copy.
        RaceFrames race = Race(rig, level, options.route, results.raceFrames ? results.raceFrames : 60 * 60);
        state.SetIterationTime(race.wallMs / 1e3);
        frames.insert(frames.end(), race.frameMs.begin(), race.frameMs.end());
        builds.insert(builds.end(), race.buildMs.begin(), race.buildMs.end());
        loads.push_back(race.loadMs);
    }
    Counters(state, frames, builds);
    state.counters["load_median_ms"] = SpreadOf(loads).median;
    if (results.raceMedianMs > 0.0)
        state.counters["times_the_level"] = state.counters["median_ms"] / results.raceMedianMs;
}

/// The race undrawn, as fast as it goes: simulated seconds per wall second.
void RaceUndrawn(benchmark::State& state, const BenchOptions& options, const std::string& level) {
    Rig rig;
    rig.GetEngine().SetDrawing(false);
    std::vector<double> speeds, cpuSpeeds;
    for (auto _ : state) {
        (void)rig.LoadLevel(level);
        rig.StartRoute(options.route);
        double wall = WallMilliseconds(), cpu = ThreadMilliseconds();
        size_t frames = 0;
        do {
            rig.Frame();
            ++frames;
        } while (!rig.RouteDone());
        double wallMs = WallMilliseconds() - wall, cpuMs = ThreadMilliseconds() - cpu;
        if (!rig.RouteError().empty()) {
            state.SkipWithError(rig.RouteError().c_str());
            return;
        }
        state.SetIterationTime(wallMs / 1e3);
        double simulatedMs = static_cast<double>(frames) * Rig::FrameSeconds * 1e3;
        speeds.push_back(simulatedMs / wallMs);
        cpuSpeeds.push_back(simulatedMs / cpuMs);
    }
    state.counters["times_real_time"] = SpreadOf(speeds).median;
    state.counters["times_real_time_cpu"] = SpreadOf(cpuSpeeds).median;
}

/// Loading the level again and again (from the request to its first frame, no fade): the first load
/// reads the level's art, the later ones find it read. The main thread's CPU (`median_ms`), the wall
/// time (pictures decode on other threads meanwhile) and the CPU of every thread of the process; with
/// `gpu`, on an offscreen GL ES surface, so the pictures also go up to the (software) GPU.
void LevelLoad(benchmark::State& state, const std::string& level, bool gpu) {
    // A surface that cannot be made throws, and Guarded ends the measure with the reason.
    Rig rig({.gpu = gpu});
    std::vector<double> loads, walls, processes;
    double first = 0.0, firstWall = 0.0;
    for (auto _ : state) {
        double wall = WallMilliseconds(), process = ProcessMilliseconds();
        loads.push_back(rig.LoadLevel(level));
        // Drawn for real: the first picture is up when its pixels are.
        if (gpu) (void)rig.DrawNow();
        walls.push_back(WallMilliseconds() - wall);
        processes.push_back(ProcessMilliseconds() - process);
        if (loads.size() == 1) {
            first = loads.back();
            firstWall = walls.back();
        }
        state.SetIterationTime(walls.back() / 1e3);
    }
    Spread spread = SpreadOf(loads);
    state.counters["first_ms"] = first;
    state.counters["median_ms"] = spread.median;
    state.counters["max_ms"] = spread.max;
    state.counters["wall_first_ms"] = firstWall;
    state.counters["wall_median_ms"] = SpreadOf(walls).median;
    state.counters["process_cpu_median_ms"] = SpreadOf(processes).median;
}

/// A draw call's cause: camera, shader, texture, and blending, stencil and clip when not the usual.
std::string CallCause(const engine::Renderer::BatchRecord& b) {
    static constexpr const char* blends[] = {"normal", "additive", "multiply", "opaque"};
    std::string cause =
        fmt::format("camera {} {} {}", b.camera, b.shader, b.texture.empty() ? "-" : b.texture);
    if (b.blend != engine::BlendMode::Normal)
        cause += fmt::format(" blend {}", blends[static_cast<int>(b.blend)]);
    if (b.stencil.writeMask) cause += fmt::format(" stencil write {}", b.stencil.reference);
    if (b.stencil.test != engine::StencilTest::Always)
        cause += fmt::format(" stencil test {}", b.stencil.reference);
    if (!b.stencil.colorWrite) cause += " no colour";
    if (b.clipped) cause += " scissor";
    if (b.opaque) cause += " (opaque)";
    return cause;
}

void PrintCalls(const std::map<std::string, double>& causes,
                const std::vector<std::vector<std::string>>& listed, double median) {
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [cause, count] : causes)
        sorted.emplace_back(count / static_cast<double>(listed.size()), cause);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    fmt::print("draw calls a frame by cause (average over {} frames):\n", listed.size());
    for (const auto& [count, cause] : sorted) fmt::print("  {:6.2f}  {}\n", count, cause);
    auto print = [](const std::vector<std::string>& frame) {
        fmt::print("a frame of {} calls, in order:\n", frame.size());
        for (const auto& cause : frame) fmt::print("    {}\n", cause);
    };
    for (const auto& frame : listed)
        if (static_cast<double>(frame.size()) == median) {
            print(frame);
            break;
        }
    print(*std::max_element(listed.begin(), listed.end(),
                            [](const auto& a, const auto& b) { return a.size() < b.size(); }));
}

/// The race drawn on an offscreen GL ES surface, every sixth frame: the renderer's draw calls and what
/// drawing costs the process (its software GL included).
void RaceDrawn(benchmark::State& state, const BenchOptions& options, const std::string& level) {
    // A surface that cannot be made throws, and Guarded ends the measure with the reason.
    Rig rig({.gpu = true});
    std::vector<double> calls, rasterMs;
    engine::Renderer& renderer = rig.GetEngine().GetRenderer();
    renderer.RecordBatches(options.listCalls);
    std::map<std::string, double> causes;
    std::vector<std::vector<std::string>> listed;
    for (auto _ : state) {
        (void)rig.LoadLevel(level);
        rig.StartRoute(options.route);
        double wall = WallMilliseconds();
        for (size_t frame = 0;; ++frame) {
            rig.Frame();
            if (frame % 6 == 0) {
                double cpu = ProcessMilliseconds();
                calls.push_back(rig.DrawNow());
                if (options.listCalls) {
                    std::vector<std::string>& frameCalls = listed.emplace_back();
                    for (const auto& b : renderer.RecordedBatches()) {
                        frameCalls.push_back(CallCause(b));
                        causes[frameCalls.back()] += 1.0;
                    }
                }
                if (!options.shotsDir.empty() && frame % 600 == 0)
                    (void)renderer.SaveScreenshot(fmt::format("{}/drawn-{:04}.png", options.shotsDir, frame));
                // Past the first second: the level's art is still being read and packed before.
                if (frame >= 60) rasterMs.push_back(ProcessMilliseconds() - cpu);
            }
            if (rig.RouteDone()) break;
        }
        state.SetIterationTime((WallMilliseconds() - wall) / 1e3);
    }
    Spread spread = SpreadOf(calls);
    state.counters["draw_calls_median"] = spread.median;
    state.counters["draw_calls_max"] = spread.max;
    // What drawing a frame costs the whole process, the software rasteriser's threads included.
    Spread raster = SpreadOf(rasterMs);
    state.counters["draw_cpu_median_ms"] = raster.median;
    state.counters["draw_cpu_p99_ms"] = raster.p99;
    state.counters["batches_last"] = renderer.Stats().batches;
    if (options.listCalls && !listed.empty()) PrintCalls(causes, listed, spread.median);
}

/// A menu screen open: `open` taps its way there from the main menu, then 10 s of frames are timed.
void ScreenFrameCost(benchmark::State& state, const std::vector<std::string>& taps,
                     const std::string& shown) {
    Rig rig;
    std::vector<double> frames, builds;
    engine::Renderer& renderer = rig.GetEngine().GetRenderer();
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::string& tap : taps) {
            (void)rig.RunUntil([&] { return rig.Has(tap); }, 5.0);
            for (int i = 0; i < 60; ++i) rig.Frame();
            if (!rig.Tap(tap)) {
                state.SkipWithError(fmt::format("no {} to tap", tap).c_str());
                return;
            }
        }
        if (!shown.empty() && !rig.RunUntil([&] { return rig.Has(shown); }, 5.0)) {
            state.SkipWithError(fmt::format("{} did not show", shown).c_str());
            return;
        }
        // Past the screen's opening animation.
        for (int i = 0; i < 90; ++i) rig.Frame();
        state.ResumeTiming();
        for (int i = 0; i < 600; ++i) {
            frames.push_back(rig.TimedFrame());
            builds.push_back(renderer.Stats().buildMilliseconds);
        }
        state.PauseTiming();
        if (!taps.empty()) {
            (void)rig.Tap("BackButton");
            for (int i = 0; i < 90; ++i) rig.Frame();
        }
        state.ResumeTiming();
    }
    Counters(state, frames, builds);
}

/// Runs a measure; a failure (a level that does not load, say) ends it with the reason.
template <class F>
auto Guarded(F measure) {
    return [measure](benchmark::State& state) {
        try {
            measure(state);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    };
}

}  // namespace

void RegisterRaceBenchmarks(const BenchOptions& options, BenchResults& results) {
    std::vector<std::string> levels = options.levels;
    for (const std::string& level : levels) {
        benchmark::RegisterBenchmark(
            fmt::format("Race/{}/frame", level).c_str(),
            Guarded([=, &results](benchmark::State& s) { RaceFrameCost(s, options, level, results); }))
            ->Iterations(options.races)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            fmt::format("Race/{}/x{}/frame", level, options.copies).c_str(),
            Guarded([=, &results](benchmark::State& s) { LongLevelFrameCost(s, options, level, results); }))
            ->Iterations(options.races)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(fmt::format("Race/{}/undrawn", level).c_str(),
                                     Guarded([=](benchmark::State& s) { RaceUndrawn(s, options, level); }))
            ->Iterations(options.races)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(fmt::format("Race/{}/load", level).c_str(),
                                     Guarded([=](benchmark::State& s) { LevelLoad(s, level, false); }))
            ->Iterations(options.races * 3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(fmt::format("Race/{}/load_drawn", level).c_str(),
                                     Guarded([=](benchmark::State& s) { LevelLoad(s, level, true); }))
            ->Iterations(options.races * 3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(fmt::format("Race/{}/drawn", level).c_str(),
                                     Guarded([=](benchmark::State& s) { RaceDrawn(s, options, level); }))
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Screen/MainMenu",
                                 Guarded([](benchmark::State& s) { ScreenFrameCost(s, {}, ""); }))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Screen/SeasonPass", Guarded([](benchmark::State& s) {
                                     ScreenFrameCost(s, {"PassButton"}, "PassLevel0");
                                 }))
        ->Iterations(options.races)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Screen/SkinsShop", Guarded([](benchmark::State& s) {
                                     ScreenFrameCost(s, {"SkinsButton"}, "SkinCard0");
                                 }))
        ->Iterations(options.races)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
