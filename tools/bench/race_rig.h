#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace app {
class Game;
struct GameConfig;
}  // namespace app
namespace engine {
class Engine;
class Window;
class World;
}  // namespace engine

namespace bench {

/// CPU time of the calling thread, in milliseconds: what a frame costs however busy the machine is.
double ThreadMilliseconds();
/// Wall time, in milliseconds from an arbitrary start.
double WallMilliseconds();
/// CPU time of the whole process (every thread, the software GL's too), in milliseconds.
double ProcessMilliseconds();

/// A new data folder for a returning player (past the guided level and the menu's guide), who
/// starts in the main menu. The caller removes it.
std::filesystem::path ReturningPlayerData();
/// Has the level with this catalogue id load next, straight from where the game is (no fade).
void ChooseLevel(engine::Engine& engine, const std::string& levelId);
/// Whether the level scene is up with its cat.
bool InLevel(engine::World& world);

/// How the game is started for a measure.
struct RigSettings {
    /// An offscreen GL ES surface, so the renderer really draws (draw calls). None: the renderer
    /// culls, sorts and builds its batches, and nothing is handed to a GPU.
    bool gpu = false;
    int width = 1280;  ///< Surface size in pixels.
    int height = 720;
    /// Replaces the assets folder (a long level's catalogue); empty: the one beside the program.
    std::filesystem::path assetsDir;
    std::uint64_t seed = 1;
};

/// The game on a simulated clock for a returning player (past the guided level and the menu's
/// guide), who starts in the main menu. One frame is 1/60 s of simulated time.
class Rig {
public:
    /// Starts the game and runs until the main menu is up; throws std::runtime_error when it cannot.
    explicit Rig(const RigSettings& settings = {});
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    [[nodiscard]] engine::Engine& GetEngine();
    [[nodiscard]] app::Game& GetGame() { return *game; }

    static constexpr double FrameSeconds = 1.0 / 60.0;
    /// One frame of simulated time.
    void Frame();
    /// One frame; returns its CPU time in milliseconds.
    double TimedFrame();
    /// Frames until `done` holds (checked before each) or `seconds` of simulated time pass.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    /// Loads the level with this catalogue id straight from where the game is (no fade) and runs
    /// until it is built with its cat and has drawn its first frame; returns the CPU milliseconds of the
    /// frames that took. Throws
    /// std::runtime_error for an unknown id or a level that does not come up.
    double LoadLevel(const std::string& levelId);
    /// Rivals racing in the level now.
    [[nodiscard]] int Rivals();

    /// Steers the cat by stored route `n` (from 1) of the current level; throws when there is none.
    void StartRoute(int n);
    /// After a frame: whether the route has reached the finish (or failed, see RouteError).
    bool RouteDone();
    [[nodiscard]] const std::string& RouteError() const { return routeError; }
    /// Stops steering.
    void EndRoute();

    /// Taps the shown interface object with this name; false when none is on screen.
    bool Tap(std::string_view objectName);
    /// Whether an active object of that name is in the scene.
    [[nodiscard]] bool Has(std::string_view objectName);

    /// Draws the current frame on the GPU surface (gpu rigs only), waits until its pixels are done,
    /// and returns its draw calls.
    int DrawNow();

private:
    struct Route;
    std::filesystem::path dataDir;
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<Route> route;
    std::string routeError;
};

/// The game's configuration for a bench run on `dataDir`: offline, silent, addresses never opened.
app::GameConfig BenchConfig(const std::filesystem::path& dataDir, const RigSettings& settings);

/// The median and the 99th percentile of a set of samples (sorted in place).
struct Spread {
    double median = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};
Spread SpreadOf(std::vector<double>& samples);

/// The level of the catalogue whose map holds the most objects.
std::string HeaviestLevel(const std::filesystem::path& assets);
/// The assets folder beside the program.
std::filesystem::path ProgramAssets();

/// A copy of the assets (links, bar the catalogue) in which the level `levelId` is `copies` times as
/// long: its rooms and objects repeated side by side, each copy's last room joined to the next one's
/// first by a gate, the start in the first copy and the finish in the last. Removed with the object.
class LongLevelAssets {
public:
    LongLevelAssets(const std::filesystem::path& assets, const std::string& levelId, int copies);
    ~LongLevelAssets();
    LongLevelAssets(const LongLevelAssets&) = delete;
    LongLevelAssets& operator=(const LongLevelAssets&) = delete;
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

/// The text of a map `copies` times as long (see LongLevelAssets); throws std::runtime_error when the
/// map has no start or finish to join the copies by.
std::string RepeatMap(const std::string& map, int copies);

}  // namespace bench
