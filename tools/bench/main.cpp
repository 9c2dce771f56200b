// lumiro-bench: timings of the engine's hot paths and of the game itself. Run build/lumiro-bench
// (add --benchmark_filter=...); the game's own options come first:
//   --level=ID       the level raced (repeatable); "heaviest" (the default) is the catalogue's level
//                    whose map holds the most objects, "all" every level of the catalogue
//   --route=N        the stored route that steers the cat (1)
//   --copies=N       how many times as long the long level is (4)
//   --races=N        races a measure is taken over (3)
//   --shots=DIR      the drawn race writes a picture of every tenth second into DIR
//   --calls          the drawn race lists its draw calls by cause
//   --window         one race in a real window on $DISPLAY instead (see tools/bench/window.sh), with
//                    --launched-at=SECONDS (since the epoch) for the time to the first picture and
//                    --seconds=N to measure only the race's first N seconds
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/host/allocator_settings.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "race_bench.h"
#include "race_rig.h"
#include "window_bench.h"

namespace {

/// A component with a little of everything a frame visits: a physics step, an update and a late update.
class Spinner final : public engine::Component {
protected:
    void OnPhysicsStep() override { angle += 1.f; }
    void OnUpdate() override { angle *= 0.999f; }
    void OnLateUpdate() override { angle -= 0.5f; }

private:
    float angle = 0.f;
};

/// One engine frame of 1/60 s with N objects each carrying a component, and a key held on the input.
void EngineFrame(benchmark::State& state) {
    engine::SimulatedClock clock;
    engine::Engine engine(clock);
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    for (int64_t i = 0; i < state.range(0); ++i) scene.CreateObject("spinner").Add<Spinner>();
    engine.GetInput().QueueKey("Right", true);
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);

/// The value of `--name=VALUE`, when `arg` is that option.
bool Option(std::string_view arg, std::string_view name, std::string& value) {
    std::string prefix = fmt::format("--{}=", name);
    if (!arg.starts_with(prefix)) return false;
    value = arg.substr(prefix.size());
    return true;
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    engine::FixLargeAllocationThreshold();
    double started = Now();
    bench::BenchOptions options;
    bench::WindowOptions window;
    window.launchedAt = started;
    bool windowed = false;
    std::vector<char*> rest{argv[0]};
    try {
        for (int i = 1; i < argc; ++i) {
            std::string value;
            std::string_view arg = argv[i];
            if (Option(arg, "level", value))
                options.levels.push_back(value);
            else if (Option(arg, "route", value))
                options.route = window.route = std::stoi(value);
            else if (Option(arg, "copies", value))
                options.copies = std::max(2, std::stoi(value));
            else if (Option(arg, "races", value))
                options.races = std::max(1, std::stoi(value));
            else if (Option(arg, "shots", value))
                options.shotsDir = value;
            else if (Option(arg, "launched-at", value))
                window.launchedAt = std::stod(value);
            else if (Option(arg, "seconds", value))
                window.seconds = std::stod(value);
            else if (arg == "--calls")
                options.listCalls = true;
            else if (arg == "--window")
                windowed = true;
            else
                rest.push_back(argv[i]);
        }
        std::filesystem::path assets = bench::ProgramAssets();
        if (options.levels.empty()) options.levels.push_back("heaviest");
        std::vector<std::string> levels;
        for (const std::string& level : options.levels) {
            if (level == "heaviest") {
                levels.push_back(bench::HeaviestLevel(assets));
                fmt::print(stderr, "the heaviest level (most map objects) is {}\n", levels.back());
            } else if (level == "all") {
                auto pack = Lumiro::LevelManagement::LevelsPackLoader(assets / "levels")
                                .Load(assets / "data/levels.json");
                for (int n = 0; n < pack->Count(); ++n)
                    levels.push_back(pack->GetLevelById(n).LevelInfo().levelId);
            } else {
                levels.push_back(level);
            }
        }
        options.levels = levels;
        if (windowed) {
            window.level = levels.front();
            return bench::RunWindowRace(window);
        }
    } catch (const std::exception& e) {
        fmt::print(stderr, "lumiro-bench: {}\n", e.what());
        return 1;
    }

    bench::BenchResults results;
    bench::RegisterRaceBenchmarks(options, results);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
