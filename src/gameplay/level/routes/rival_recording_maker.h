#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/level/routes/route.h"

namespace engine {
class Engine;
}
namespace Lumiro::Character {
class ICharacterInputProvider;
}

namespace Lumiro::LevelManagement {

class LevelsPack;

/// What plays a level for the recording maker: the real game in the recorder program, the level scene
/// of a test elsewhere. Frames run at the host's fixed rate on simulated time.
class IRouteLevelHost {
public:
    virtual ~IRouteLevelHost() = default;
    [[nodiscard]] virtual engine::Engine& GetEngine() = 0;
    /// Loads the level of the catalogue (index from 0; -1: the guided level) afresh, with the player's
    /// records as a new player's past the guided level, and runs until it is built. Returns why it
    /// could not, or "".
    [[nodiscard]] virtual std::string LoadLevel(int index) = 0;
    virtual void Frame() = 0;
    /// From now on the player's cat takes its input from `input` alone; nullptr gives it back.
    virtual void Steer(Character::ICharacterInputProvider* input) = 0;
    /// A route has just failed, its level still on screen (the recorder saves a picture of it).
    virtual void RouteFailed(const std::string& levelId, const Route& route) {
        (void)levelId;
        (void)route;
    }
};

/// Makes and checks the rivals' recordings of a level by playing the routes stored beside its map
/// (LevelRoutes::FileBeside) with the recorder on the cat. Route NAME of "lab_1.tmx" is recorded to
/// "lab_1/NAME.json" in the levels folder, and the catalogue lists the level's recordings in route
/// order.
///
/// Every recording must start at the level's start and end in a finish; a clean or hesitant route must
/// not die and a sloppy one must, and every clean route must finish before every other route, so that
/// the clean rivals are the ones to beat.
class RivalRecordingMaker {
public:
    struct Settings {
        std::filesystem::path levelsFolder;   ///< Maps, routes and recordings.
        std::filesystem::path catalogueFile;  ///< levels.json, whose lists Record rewrites.
        double timeLimit = 300.0;             ///< Seconds of game time a route has to reach the finish.
    };
    /// How one route went.
    struct Outcome {
        std::string route;
        RouteSkill skill = RouteSkill::Clean;
        double finishSeconds = 0.0;
        int deaths = 0;
        std::string file;  ///< Relative to the levels folder.
        size_t frames = 0;
    };
    struct Report {
        std::string levelId;
        std::vector<Outcome> outcomes;
        /// One line each, naming the level, the route or file and the fix. Empty: all is well.
        std::vector<std::string> problems;
    };

    RivalRecordingMaker(IRouteLevelHost& host, const LevelsPack& pack, Settings settings)
        : host(host), pack(pack), settings(std::move(settings)) {}

    /// Plays the level's routes, writes their recordings and the catalogue's list (only when every
    /// route passed; nothing is written otherwise).
    [[nodiscard]] Report Record(int levelIndex);
    /// Plays the level's routes and checks what is stored: each route's fresh recording as Record
    /// does, the catalogue listing exactly the routes' files, and each file being what its route
    /// records now (a map or route changed since: record again).
    [[nodiscard]] Report Check(int levelIndex);

private:
    Report Play(int levelIndex, bool write, std::vector<std::string>* texts);

    IRouteLevelHost& host;
    const LevelsPack& pack;
    Settings settings;
};

}  // namespace Lumiro::LevelManagement
