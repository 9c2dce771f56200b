// lumiro-bench: timings of the engine's hot paths. Run build/lumiro-bench (add --benchmark_filter=...).
#include <benchmark/benchmark.h>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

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

}  // namespace

BENCHMARK_MAIN();
