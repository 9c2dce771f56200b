// The player's program: options, settings, a window, then the game's loop until the window closes or
// SIGINT or SIGTERM arrives.
#include <cstdio>
#include <exception>
#include <random>

#include <fmt/format.h>

#include "app/game.h"
#include "app/options.h"
#include "engine/host/allocator_settings.h"
#include "engine/host/main_loop.h"
#include "engine/host/quit_signals.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
    // Runs before the options are parsed, so the setting is in force for the allocations that
    // follow in main.
    engine::FixLargeAllocationThreshold();
    app::ParsedOptions parsed = app::ParseOptions(argc, argv);
    // Set for help and version (0) as well as for bad options (2), so these runs end before a
    // window opens.
    if (parsed.exitCode) {
        if (!parsed.out.empty()) fmt::print("{}", parsed.out);
        if (!parsed.error.empty()) fmt::print(stderr, "{}\n", parsed.error);
        return *parsed.exitCode;
    }
    const app::Options& options = parsed.options;
    try {
        app::GameConfig config = app::ResolveConfig(options);
        config.seed = std::random_device{}();
        // Declared before the window and the game, hence destroyed after them: it stays in place
        // through loading and teardown.
        engine::QuitSignals signals;
        app::Size size = options.size.value_or(app::Size{});
        engine::Window window({.width = size.width, .height = size.height, .fullscreen = options.fullscreen});
        window.SetClearColor(app::Game::ClearColor);

        engine::RealClock clock;
        app::Game game(clock, std::move(config));
        engine::Engine& engine = game.GetEngine();
        window.Attach(engine);
        game.Start();

        int refresh = window.RefreshRate();
        // A display that reports 144 gives a target of 144; a rate of zero or less falls back to
        // 60.
        engine::LoopSettings loop{.targetFps = refresh > 0 ? refresh : 60,
                                  .vsyncSlack = window.VsyncActive() ? 0.002 : 0.0};
        engine::RunMainLoop(engine, clock, window, loop, &signals);
        return 0;
    } catch (const std::exception& e) {
        // Failures while configuring, loading or running end here with code 1, distinct from the 2
        // of a bad command line.
        fmt::print(stderr, "lumiro: {}\n", e.what());
        return 1;
    }
}
