/*
 * Plays the routes stored beside a level's map through the host, with a fresh level load for each
 * route, and judges every run and its recording. Record and Check share Play: Record has it write,
 * while Check has it hand back the recording texts and compares them with the stored files and the
 * catalogue's list. Findings gather as lines in the report, and a route that does not finish
 * leaves no outcome. When writing, each run saves beside its target under a name ending in ".new";
 * these files replace the stored ones only if the whole level passed.
 */
#include "gameplay/level/routes/rival_recording_maker.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/host/engine.h"
#include "engine/storage/file_io.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/routes/catalogue_recordings.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/level/routes/route_run.h"
#include "gameplay/rivals/recording/recording_format.h"

namespace Lumiro::LevelManagement {

namespace {

// Returns the bytes unchanged, since binary mode translates no line endings. An empty file gives
// an empty string; nullopt means the file could not be opened.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Seconds of game time a level may take to load and count down before its run must have started.
constexpr double StartLimit = 30.0;

}  // namespace

RivalRecordingMaker::Report RivalRecordingMaker::Record(int levelIndex) {
    return Play(levelIndex, true, nullptr);
}

// Plays the routes without saving and collects each recording's text. Play appends a text and its
// outcome in the same pass, so texts[i] belongs to outcomes[i]; the size test below guards that
// pairing.
RivalRecordingMaker::Report RivalRecordingMaker::Check(int levelIndex) {
    std::vector<std::string> texts;
    Report report = Play(levelIndex, false, &texts);
    const LevelTemplate& level =
        levelIndex < 0 ? pack.GuideLevel().LevelInfo() : pack.GetLevelById(levelIndex).LevelInfo();
    if (levelIndex < 0 || report.outcomes.size() != texts.size()) return report;
    std::vector<std::string> expected;
    for (const Outcome& o : report.outcomes) expected.push_back(o.file);
    // Order counts as well as content: a catalogue listing b.json before a.json fails when the
    // routes file has route a first.
    if (level.botGhostsPatterns != expected) {
        std::string listed;
        for (const std::string& f : expected)
            listed += fmt::format("{}\"{}\"", listed.empty() ? "" : ", ", f);
        report.problems.push_back(fmt::format(
            "{}: the catalogue's \"recordings\" should list the routes' files [{}]; run the recorder on the "
            "level to make them",
            report.levelId, listed));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& file = report.outcomes[i].file;
        std::optional<std::string> stored = ReadText(settings.levelsFolder / file);
        if (!stored)
            report.problems.push_back(
                fmt::format("{}: {} is missing; run the recorder on the level", report.levelId, file));
        else if (*stored != texts[i])
            report.problems.push_back(fmt::format(
                "{}: {} is not what route \"{}\" records now (its map or route changed); run the recorder on "
                "the level again",
                report.levelId, file, report.outcomes[i].route));
    }
    return report;
}

// With write unset nothing is staged and the catalogue is left alone; texts may be null and is
// filled only for levels that are recorded. A negative index still plays and judges its routes,
// but makes no recording.
RivalRecordingMaker::Report RivalRecordingMaker::Play(int levelIndex, bool write,
                                                      std::vector<std::string>* texts) {
    const LevelTemplate& level =
        levelIndex < 0 ? pack.GuideLevel().LevelInfo() : pack.GetLevelById(levelIndex).LevelInfo();
    const bool record = levelIndex >= 0;  // the guided level has no rivals
    Report report;
    report.levelId = level.levelId;
    auto problem = [&](std::string text) {
        report.problems.push_back(report.levelId + ": " + std::move(text));
    };

    const std::filesystem::path routesName = LevelRoutes::FileBeside(level.map);
    const std::filesystem::path routesFile = settings.levelsFolder / routesName;
    std::error_code exists;
    if (!std::filesystem::exists(routesFile, exists)) {
        problem(fmt::format("it has no routes; write {} beside its map (see docs/levels.md, \"Routes\")",
                            routesName.string()));
        return report;
    }
    LevelRoutes routes;
    try {
        routes = RouteLoader::Load(routesFile);
    } catch (const RouteError& e) {
        report.problems.emplace_back(e.what());
        return report;
    }

    const std::filesystem::path stem = std::filesystem::path(level.map).replace_extension();
    std::vector<std::filesystem::path> staged;
    for (const Route& route : routes.routes) {
        Outcome outcome;
        outcome.route = route.name;
        outcome.skill = route.skill;
        // Map "lab_1.tmx" has the stem "lab_1", so its route "main" gets the file
        // "lab_1/main.json". generic_string keeps forward slashes on every platform, so the name
        // can be compared with the catalogue's.
        outcome.file = (stem / (route.name + ".json")).generic_string();
        // Each route gets its own load, so deaths and moved objects of one run do not carry over
        // to the next. A failed load ends the whole level, whereas a failed run further down only
        // skips to the next route.
        std::string loaded = host.LoadLevel(levelIndex);
        if (!loaded.empty()) {
            problem(loaded);
            return report;
        }
        engine::Engine& engine = host.GetEngine();
        RouteRun::Settings runSettings;
        runSettings.record = record;
        runSettings.timeLimit = settings.timeLimit;
        // The run saves to a name such as "lab_1/main.json.new", and the old recording stays until
        // all routes are judged. The target is staged before the run, so the cleanup below also
        // covers a route that fails.
        if (write && record) {
            std::filesystem::path target = settings.levelsFolder / outcome.file;
            std::error_code made;
            std::filesystem::create_directories(target.parent_path(), made);
            runSettings.saveTo = target.string() + ".new";
            staged.push_back(target);
        }
        RouteRun run(engine, route, runSettings);
        host.Steer(&run.Player());
        const double loadedAt = engine.GetTime().time;
        while (!run.Done()) {
            host.Frame();
            run.Update();
            // Gives up on a run that never starts: loaded at 2.0 s of game time, it is dropped
            // once the clock passes 32.0 s. While the world is running, only Done ends the loop.
            if (!run.World().IsRunning() && engine.GetTime().time - loadedAt > StartLimit) break;
        }
        // The host must let go of the player before run is destroyed at the end of this pass.
        host.Steer(nullptr);
        if (!run.Done() || !run.Error().empty()) host.RouteFailed(level.levelId, route);
        if (!run.Done()) {
            problem(fmt::format("route \"{}\": the run did not start within {} s of loading the level",
                                route.name, StartLimit));
            continue;
        }
        if (!run.Error().empty()) {
            problem(run.Error());
            continue;
        }
        outcome.finishSeconds = run.FinishSeconds();
        outcome.deaths = run.Deaths();
        const bool careful = route.skill != RouteSkill::Sloppy;
        if (careful && outcome.deaths > 0)
            problem(fmt::format("route \"{}\" is {} but died {} time(s); fix its steps or call it sloppy",
                                route.name, RouteSkillName(route.skill), outcome.deaths));
        if (!careful && outcome.deaths == 0)
            problem(
                fmt::format("route \"{}\" is sloppy but never died; send it into a hazard and on with "
                            "{{\"wait\": {{\"dead\": false}}}}, or call it hesitant",
                            route.name));
        if (record) {
            RecordingData recording = run.Recording();
            outcome.frames = recording.frames.size();
            if (auto marks = LevelMarks::Of(engine)) {
                for (const std::string& wrong : marks->Check(recording))
                    problem(fmt::format("route \"{}\": its recording {}", route.name, wrong));
            } else {
                problem(fmt::format("route \"{}\": the level has no start to check its recording against",
                                    route.name));
            }
            if (texts) texts->push_back(RecordingFormat::ToText(recording));
        }
        report.outcomes.push_back(outcome);
    }
    // Compares each clean route with each route of another skill; a tie counts as too slow, so
    // 20.0 s against 20.0 s is reported. Routes without an outcome take no part.
    for (const Outcome& clean : report.outcomes)
        for (const Outcome& other : report.outcomes)
            if (clean.skill == RouteSkill::Clean && other.skill != RouteSkill::Clean &&
                clean.finishSeconds >= other.finishSeconds)
                problem(fmt::format(
                    "clean route \"{}\" ({:.2f} s) is not faster than {} route \"{}\" ({:.2f} s); a "
                    "clean rival should be the one to beat",
                    clean.route, clean.finishSeconds, RouteSkillName(other.skill), other.route,
                    other.finishSeconds));

    // Must come after the speed comparison, since its problems also reject the recordings. One
    // failing route therefore discards the staged files of the whole level.
    const bool good = report.problems.empty() && report.outcomes.size() == routes.routes.size();
    if (write && record) {
        for (const std::filesystem::path& target : staged) {
            std::filesystem::path fresh = target.string() + ".new";
            std::error_code moved;
            if (good)
                std::filesystem::rename(fresh, target, moved);
            else
                std::filesystem::remove(fresh, moved);
            if (moved)
                problem(fmt::format("{} could not be put in place: {}", target.string(), moved.message()));
        }
        if (good) {
            std::vector<std::string> files;
            for (const Outcome& o : report.outcomes) files.push_back(o.file);
            std::optional<std::string> text = ReadText(settings.catalogueFile);
            if (!text) {
                problem(fmt::format("the catalogue {} cannot be read", settings.catalogueFile.string()));
            } else {
                try {
                    std::string updated = CatalogueRecordings::Replace(*text, level.levelId, files);
                    // Recording a level whose list is already right leaves the catalogue file
                    // untouched.
                    if (updated != *text)
                        if (auto written = engine::WriteFileAtomically(settings.catalogueFile, updated);
                            !written)
                            problem(fmt::format("the catalogue was not written: {}", written.Error()));
                } catch (const std::runtime_error& e) {
                    problem(e.what());
                }
            }
        }
    }
    return report;
}

}  // namespace Lumiro::LevelManagement
