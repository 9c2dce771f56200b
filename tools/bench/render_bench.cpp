// Batch building for 2,000 sprites of one atlas: culling, sorting and merging, without the rasteriser.
// The target is at most 4 draw calls and under 0.5 ms of CPU a frame.
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int spriteCount = 2000;

struct SpriteField {
    SimulatedClock clock;
    Engine engine{clock};
    std::vector<Object*> objects;

    explicit SpriteField(bool gpu) {
        Renderer& renderer = engine.GetRenderer();
        if (gpu) renderer.AttachGpu();
        renderer.SetTargetSize(1920, 1080);
        Scene& scene = engine.GetWorld().ActiveScene();
        scene.CreateObject("camera").Add<Camera>();
        const char* pictures[] = {"test/ball", "test/star", "test/panel", "test/tile"};
        for (int i = 0; i < spriteCount; ++i) {
            Object& o = scene.CreateObject("sprite");
            // A field a little wider than the view, so some are culled; mixed orders and depths.
            o.SetPosition(Vec3(static_cast<float>(i % 50) * 0.4f - 10.f,
                               static_cast<float>(i / 50) * 0.28f - 5.6f, static_cast<float>(i % 5)));
            o.SetLocalScale(0.5f);
            auto& r = o.Add<SpriteRenderer>(renderer.Art().GetSprite(pictures[i % 4]));
            r.SetOrderInLayer(i % 3);
            objects.push_back(&o);
        }
        renderer.Render();  // first use: packing and geometry
    }
};

void Report(benchmark::State& state, const RenderStats& stats, double buildMs, std::int64_t frames) {
    state.counters["batches"] = stats.batches;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["visible"] = stats.visible;
    state.counters["buildMs"] = frames > 0 ? buildMs / static_cast<double>(frames) : 0.0;
    if (stats.batches > 4) state.SkipWithError("more than 4 batches for one atlas");
}

/// Still sprites: each frame culls, sorts and copies cached geometry.
void BM_BatchBuild_StillSprites(benchmark::State& state) {
    SpriteField field(false);
    Renderer& renderer = field.engine.GetRenderer();
    double buildMs = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        renderer.Render();
        buildMs += renderer.Stats().buildMilliseconds;
        ++frames;
    }
    Report(state, renderer.Stats(), buildMs, frames);
}
BENCHMARK(BM_BatchBuild_StillSprites)->Unit(benchmark::kMicrosecond);

/// Every sprite moves every frame: its world geometry is transformed again.
void BM_BatchBuild_MovingSprites(benchmark::State& state) {
    SpriteField field(false);
    Renderer& renderer = field.engine.GetRenderer();
    double buildMs = 0.0;
    std::int64_t frames = 0;
    float t = 0.f;
    for (auto _ : state) {
        t += 0.01f;
        state.PauseTiming();
        for (Object* o : field.objects) o->SetLocalRotation(t);
        state.ResumeTiming();
        renderer.Render();
        buildMs += renderer.Stats().buildMilliseconds;
        ++frames;
    }
    Report(state, renderer.Stats(), buildMs, frames);
}
BENCHMARK(BM_BatchBuild_MovingSprites)->Unit(benchmark::kMicrosecond);

/// The same on an offscreen GL context: upload and draw calls included (the rasteriser mostly not,
/// as GL returns before the pixels are done).
void BM_Render_StillSpritesOnGpu(benchmark::State& state) {
    OffscreenContext context(1920, 1080);
    if (!context.Ok()) {
        state.SkipWithError("no offscreen GL ES context");
        return;
    }
    SpriteField field(true);
    Renderer& renderer = field.engine.GetRenderer();
    double buildMs = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        renderer.Render();
        buildMs += renderer.Stats().buildMilliseconds;
        ++frames;
    }
    Report(state, renderer.Stats(), buildMs, frames);
    if (renderer.Stats().drawCalls > 4) state.SkipWithError("more than 4 draw calls for one atlas");
    renderer.DetachGpu();
}
BENCHMARK(BM_Render_StillSpritesOnGpu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

// The bench program's own entry point replaces this one; alone, this file still makes a program.
__attribute__((weak)) int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
