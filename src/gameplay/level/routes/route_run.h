#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "gameplay/level/routes/level_route_world.h"
#include "gameplay/level/routes/route.h"
#include "gameplay/level/routes/route_player.h"
#include "gameplay/rivals/recording/recording_data.h"

namespace engine {
class Engine;
}
namespace Lumiro {
class CharacterRecorder;
}

namespace Lumiro::LevelManagement {

/// Where a level begins and ends, as a recording of it must: the start point and the finish zones.
struct LevelMarks {
    engine::Vec2 start{0.f};
    std::vector<engine::Rect> finishes;

    /// Read from the active level scene; nothing while no level is built.
    [[nodiscard]] static std::optional<LevelMarks> Of(engine::Engine& engine);
    /// What is wrong with a recording of this level: it must start within `startSlack` units of the
    /// start and end with the cat's centre within `finishSlack` units of a finish zone. Empty: good.
    [[nodiscard]] std::vector<std::string> Check(const RecordingData& recording, float startSlack = 1.f,
                                                 float finishSlack = 0.5f) const;
};

/// One route played to the finish in the active level scene, by input alone, optionally with the
/// rivals' CharacterRecorder on the cat. The caller runs the frames: it steers the cat with Player()
/// (bound as, or added to, the level's input) and calls Update after every frame until Done.
///
///     RouteRun run(engine, route, {});
///     steering.SetDriver(&run.Player());
///     while (!run.Done()) { RunOneFrame(); run.Update(); }
///     if (!run.Error().empty()) ...; else write run.Recording()
class RouteRun {
public:
    struct Settings {
        bool record = true;          ///< Put a recorder on the cat from the run's start.
        double timeLimit = 300.0;    ///< Seconds of game time from the run's start to reach the finish.
        double settleSeconds = 0.5;  ///< Seconds recorded after the finish, so the rival ends inside it.
        /// Where the recorder writes the recording once done (it replaces the file); empty: nowhere.
        std::filesystem::path saveTo;
    };

    RouteRun(engine::Engine& engine, const Route& route, Settings settings);
    ~RouteRun();
    RouteRun(const RouteRun&) = delete;
    RouteRun& operator=(const RouteRun&) = delete;

    /// The input that plays the route; lives as long as this run.
    [[nodiscard]] RoutePlayer& Player() { return player; }
    [[nodiscard]] const LevelRouteWorld& World() const { return world; }

    /// Follows the level after a frame: puts the recorder on the cat, counts deaths, sees the finish
    /// and the time limit.
    void Update();
    /// The finish was reached and the settling time is over, or the run failed.
    [[nodiscard]] bool Done() const { return done; }
    /// Why the run failed, naming the route, the step it was at and where the cat was; empty when
    /// it reached the finish.
    [[nodiscard]] const std::string& Error() const { return error; }
    /// Seconds of game time from the run's start to the finish (0 before it).
    [[nodiscard]] double FinishSeconds() const { return finishSeconds; }
    [[nodiscard]] int Deaths() const { return deaths; }
    /// The frames the recorder took (empty without one).
    [[nodiscard]] RecordingData Recording() const;

private:
    void Fail(std::string why);

    const Route& route;
    Settings settings;
    LevelRouteWorld world;
    RoutePlayer player;
    engine::Handle<CharacterRecorder> recorder;
    std::vector<RecordingFrame> kept;  ///< The recorder's frames, taken when it stops.
    double runStart = -1.0;
    double finishedAt = -1.0;
    double finishSeconds = 0.0;
    int deaths = 0;
    std::string firstDeath;  ///< Where and in which step of the first three deaths, for messages.
    bool wasDead = false;
    bool done = false;
    std::string error;
};

}  // namespace Lumiro::LevelManagement
