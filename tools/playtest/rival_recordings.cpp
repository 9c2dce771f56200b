/*
 * Runs real games to record the rivals' routes or to check them. RecordRivals and CheckRivals both
 * go through WithMaker, which sets up a data root, a GameHost and the level catalogue, then hands
 * a RivalRecordingMaker to their lambda. The maker works on the game through the host's calls for
 * loading, steering and stepping. Each load builds a new Playtest instead of reusing the last. A
 * report with problems turns the status to 1, and the remaining levels still get their turn.
 */
#include "rival_recordings.h"

#include <fmt/format.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "app/game.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/routes/rival_recording_maker.h"
#include "gameplay/level/states/level_states_handler.h"

namespace playtest {
namespace {

using namespace Lumiro::LevelManagement;

/// The real game as the recording maker's host: every load starts a new game on a new data folder,
/// waits for its first scene, then loads the level asked for.
class GameHost final : public IRouteLevelHost {
public:
    GameHost(PlaytestOptions options, std::filesystem::path dataRoot)
        : options(std::move(options)), dataRoot(std::move(dataRoot)) {}
    ~GameHost() override { End(); }

    // Refers into the current game, so the reference must not be kept across LoadLevel, which
    // replaces that game.
    engine::Engine& GetEngine() override { return playtest->GetEngine(); }
    void Frame() override { playtest->Frame(); }
    void Steer(Lumiro::Character::ICharacterInputProvider* input) override {
        playtest->GetGame().SetInputOverride(input);
    }

    void RouteFailed(const std::string& levelId, const Route& route) override {
        // Beside the program (in the build folder), or beside --failure-screenshot.
        std::error_code error;
        // A bare file name in --failure-screenshot has no parent folder, and a link that cannot be
        // read gives an empty path too; the picture then lands in the working directory.
        std::filesystem::path folder =
            options.failureScreenshot.empty()
                ? std::filesystem::read_symlink("/proc/self/exe", error).parent_path()
                : std::filesystem::path(options.failureScreenshot).parent_path();
        std::filesystem::path picture = folder / fmt::format("route-{}-{}.png", levelId, route.name);
        try {
            playtest->Screenshot(picture.string());
            fmt::print(stderr, "where it ended: {}\n", picture.string());
        } catch (const std::exception& e) {
            fmt::print(stderr, "no picture of where it ended: {}\n", e.what());
        }
    }

    // Returns an empty string on success, else the error text. A negative index stops at the
    // guided level, which a new game reaches by itself; any other index is loaded from there.
    std::string LoadLevel(int index) override {
        End();
        // The counter goes up with each load, giving run-1, run-2 and so on, so a game does not
        // start from the saves of the one before.
        options.game.dataDir = (dataRoot / fmt::format("run-{}", ++runs)).string();
        std::filesystem::create_directories(options.game.dataDir);
        playtest = std::make_unique<Playtest>(options);
        engine::World& world = GetEngine().GetWorld();
        // The scene's name alone is not enough: the level and the character must exist as well
        // before a route can be steered. The scene is looked up at each call because it changes
        // while frames run.
        auto inLevel = [&] {
            if (world.ActiveScene().Name() != "Level") return false;
            auto* handler = world.ActiveScene().FindFirst<LevelStatesHandler>();
            auto* characters = world.ActiveScene().FindFirst<Lumiro::Character::CharacterProvider>();
            return handler && handler->CurrentLevel() && characters && characters->Character();
        };
        // A new player starts in the guided level.
        if (!playtest->RunUntil(inLevel, 60.0)) return "the game did not reach its first level within 60 s";
        if (index < 0) return "";
        auto* context = engine::SceneContext::Find(world.ActiveScene());
        if (!context) return "the level scene has no context";
        // The index and the guide flag are both set before the scene is loaded again, so that the
        // load finds them in place and does not treat the player as new.
        context->GetContainer().Resolve<GlobalLevelsData>().SetCurrentLevelIndex(index);
        Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
        world.LoadScene("Level");
        // RunUntil tests its condition before its first frame, and the guided level being left
        // already meets it. One frame is run first so that the old scene is not taken for the
        // requested level.
        playtest->Frame();
        if (!playtest->RunUntil(inLevel, 60.0))
            return fmt::format("level {} did not load within 60 s", index);
        return "";
    }

    [[nodiscard]] std::filesystem::path Assets() { return GetEngine().GetFolders().Assets(); }

    /// Starts a game without loading a level, to read the catalogue and the folders.
    void Open() {
        // Index -1 asks for no particular level. An error text is dropped on purpose of this call,
        // since the engine and its folders are available once the game is constructed.
        if (!playtest) (void)LoadLevel(-1);
    }

private:
    void End() {
        playtest.reset();
        std::error_code ignored;
        if (!options.game.dataDir.empty()) std::filesystem::remove_all(options.game.dataDir, ignored);
    }

    PlaytestOptions options;
    std::filesystem::path dataRoot;
    std::unique_ptr<Playtest> playtest;
    int runs = 0;
};

// Outcomes go to stdout and problems to stderr. An outcome with 0 frames is printed without the
// part that names frames and file.
void Print(const RivalRecordingMaker::Report& report) {
    for (const auto& o : report.outcomes)
        fmt::print("{}: {} ({}) {:.2f} s, {} death(s){}\n", report.levelId, o.route, RouteSkillName(o.skill),
                   o.finishSeconds, o.deaths,
                   o.frames ? fmt::format(", {} frames -> {}", o.frames, o.file) : std::string());
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
}

/// The folder that holds each game's data folder: --data-dir, else a new temporary one, removed at the end.
struct DataRoot {
    std::filesystem::path path;
    bool owned = false;
    explicit DataRoot(const PlaytestOptions& options) {
        if (!options.game.dataDir.empty()) {
            path = options.game.dataDir;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-recorder-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary data folder; pass --data-dir DIR");
        path = pattern;
        owned = true;
    }
    ~DataRoot() {
        std::error_code ignored;
        if (owned) std::filesystem::remove_all(path, ignored);
    }
};

template <class F>
int WithMaker(const PlaytestOptions& options, F&& f) {
    // The order of these locals matters, as they are destroyed from last to first: the maker goes
    // before the pack and the host it was given, and the host shuts its game down before root
    // removes a temporary folder.
    DataRoot root(options);
    GameHost host(options, root.path);
    host.Open();
    // The catalogue as it is now: the games come and go, and Record rewrites its file.
    std::filesystem::path assets = host.Assets();
    std::shared_ptr<LevelsPack> pack = LevelsPackLoader(assets / "levels").Load(assets / "data/levels.json");
    RivalRecordingMaker maker(
        host, *pack, {.levelsFolder = assets / "levels", .catalogueFile = assets / "data/levels.json"});
    int status = f(maker, *pack);
    return status;
}

}  // namespace

int RecordRivals(const PlaytestOptions& options, const std::vector<std::string>& levelIds) {
    return WithMaker(options, [&](RivalRecordingMaker& maker, const LevelsPack& pack) {
        int status = 0;
        for (const std::string& id : levelIds) {
            int index = pack.IndexOfLevelId(id);
            if (index < 0) {
                fmt::print(stderr, "--record-rivals: the catalogue has no level \"{}\"\n", id);
                // An unknown id fails the run as a whole but does not keep the other ids from
                // being recorded.
                status = 1;
                continue;
            }
            auto report = maker.Record(index);
            Print(report);
            if (!report.problems.empty()) status = 1;
        }
        return status;
    });
}

int CheckRivals(const PlaytestOptions& options) {
    return WithMaker(options, [&](RivalRecordingMaker& maker, const LevelsPack& pack) {
        int status = 0;
        // The guided level has no rivals; its routes, when it has some, must still reach the finish.
        std::error_code exists;
        const LevelTemplate& guide = pack.GuideLevel().LevelInfo();
        // The error code keeps this test from throwing; a file that cannot be examined counts as
        // absent, and the guided level is then passed over.
        if (std::filesystem::exists(guide.levelsFolder / LevelRoutes::FileBeside(guide.map), exists)) {
            // The guided level stands outside the numbered ones, so it is asked for as -1, the
            // value at which LoadLevel stays in the level a new game starts with.
            auto report = maker.Check(-1);
            Print(report);
            if (!report.problems.empty()) status = 1;
        }
        for (int i = 0; i < pack.Count(); ++i) {
            auto report = maker.Check(i);
            Print(report);
            if (!report.problems.empty()) status = 1;
        }
        if (status == 0) fmt::print("every level's routes reach the finish and match their recordings\n");
        return status;
    });
}

}  // namespace playtest
