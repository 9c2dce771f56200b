/*
 * Connects the playtest's route hooks to the running game: startRoute loads a route and puts its
 * player in as the game's input override, and routeDone advances the run on each call until it
 * ends. Both closures share one PlayedRoute, which lives as long as either of them, while the game
 * is held by reference and must outlive the hooks.
 */
#include "route_hooks.h"

#include <fmt/format.h>

#include <memory>

#include "app/game.h"
#include "engine/host/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/level/routes/route_run.h"
#include "gameplay/level/states/level_states_handler.h"
#include "playtest.h"

namespace playtest {
namespace {

using namespace Lumiro::LevelManagement;

/// The route being played and what it was read from; the run reads the route, so both live together.
struct PlayedRoute {
    LevelRoutes routes;
    std::unique_ptr<RouteRun> run;
};

}  // namespace

void ConnectRouteHooks(app::Game& game, PlaytestHooks& hooks) {
    auto played = std::make_shared<PlayedRoute>();
    hooks.startRoute = [&game, played](int n) -> std::string {
        engine::Engine& e = game.GetEngine();
        auto* handler = e.GetWorld().ActiveScene().FindFirst<LevelStatesHandler>();
        LevelInfo* level = handler ? handler->CurrentLevel() : nullptr;
        if (!level) return "route: no level is being played (wait for scene Level first)";
        const LevelTemplate& info = level->Template();
        std::filesystem::path file = info.levelsFolder / LevelRoutes::FileBeside(info.map);
        // The override points into the old run, so it is cleared before the run is destroyed, and
        // the run goes before the routes it reads are replaced.
        game.SetInputOverride(nullptr);
        played->run.reset();
        try {
            played->routes = RouteLoader::Load(file);
        } catch (const RouteError& error) {
            return error.what();
        }
        // Routes count from 1: with 3 stored, 1 to 3 pass and route 3 is index 2.
        if (n < 1 || n > static_cast<int>(played->routes.routes.size()))
            return fmt::format("route {}: {} has {} route(s)", n, file.filename().string(),
                               played->routes.routes.size());
        RouteRun::Settings settings;
        settings.record = false;
        settings.timeLimit = 600.0;
        settings.settleSeconds = 0.0;
        played->run =
            std::make_unique<RouteRun>(e, played->routes.routes[static_cast<size_t>(n - 1)], settings);
        game.SetInputOverride(&played->run->Player());
        return "";
    };
    hooks.routeDone = [&game, played]() -> bool {
        // With no run there is nothing to wait for, so this counts as done.
        if (!played->run) return true;
        played->run->Update();
        if (!played->run->Done()) return false;
        game.SetInputOverride(nullptr);
        // The error is copied out because the reset destroys the run; throwing last leaves no
        // override or run behind.
        std::string error = played->run->Error();
        played->run.reset();
        if (!error.empty()) throw LineFailed(error);
        return true;
    };
}

}  // namespace playtest
