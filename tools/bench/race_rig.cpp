/*
 * Plays the real game from a benchmark, with no player and, unless a GPU is asked for, no window.
 * Building a Rig starts the game on a temporary data folder and runs it to the main menu;
 * LoadLevel then enters a level, StartRoute hands the controls to a stored route, and the caller
 * alternates Frame or TimedFrame with RouteDone until the route ends. Game time is simulated: the
 * rig's clock moves by a fixed step per frame, while costs are read from the system's CPU and wall
 * clocks. The rest prepares levels to measure: HeaviestLevel picks one from the catalogue, and
 * LongLevelAssets writes a map lengthened by RepeatMap into a folder that otherwise links to the
 * real assets. Failures are thrown as exceptions, except in the destructors.
 */
#include "race_rig.h"

#include <GLES3/gl3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/level/routes/route_run.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"
#include "gameplay/rivals/profiles/nickname_generator.h"
#include "gameplay/rivals/profiles/spine_skin_generator.h"
#include "gameplay/rivals/replay/bots_creator.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace Lumiro::LevelManagement;

// Seconds and nanoseconds are joined into one figure: 2 s and 500,000 ns give 2000.5. A reading
// has a use only when subtracted from another of the same clock.
double Milliseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// mkdtemp makes the folder and overwrites the six X's in place, so `pattern` holds the real name
// afterwards. The caller has to remove the folder.
fs::path TemporaryFolder(std::string_view name) {
    std::string pattern = (fs::temp_directory_path() / fmt::format("{}-XXXXXX", name)).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// An empty file gives an empty string: copying no characters marks `text` as failed, not `in`, and
// the string is still returned.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. A symbolic link would be followed and its target overwritten, which
// is why LongLevelAssets never links a file it writes.
void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    // One check serves both cases: a stream that failed to open stays failed through the write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Counts the calling thread alone, so neither waiting nor work done on other threads shows up
// here.
double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

// A monotonic clock, so setting the system's time during a measure does not distort it.
double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

// Sums the CPU of all the process's threads, so it can grow faster than wall time.
double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The run is built from an element of `routes`. Members are destroyed in reverse order, so keeping
// `run` last lets it go before the data it was made from.
struct Rig::Route {
    LevelRoutes routes;
    std::unique_ptr<RouteRun> run;
};

fs::path ReturningPlayerData() {
    fs::path dataDir = TemporaryFolder("lumiro-bench");
    // Past the guided level, the menu's guide, its rating prompt and the nickname popup.
    engine::Preferences preferences(dataDir / engine::Preferences::FileName);
    for (const char* flag : {"GuideLevelComplete", "PlayerFinishedFirstLevel", "MainMenuGuideComplete",
                             "RatePopupShown", "PlayerChooseNickname"})
        preferences.SetInt(flag, 1);
    // Written out before the game exists: the game is told only the folder, and finds the flags in
    // the file there.
    if (!preferences.Save()) throw std::runtime_error("cannot write the preferences");
    return dataDir;
}

// The program's usual configuration is resolved first and then overridden, so an empty `assetsDir`
// keeps the resolved assets folder. The seed comes from the settings, so two rigs with equal
// settings start from the same one.
app::GameConfig BenchConfig(const fs::path& dataDir, const RigSettings& settings) {
    app::Options options;
    options.dataDir = dataDir.string();
    app::GameConfig config = app::ResolveConfig(options);
    if (!settings.assetsDir.empty()) config.folders.assetsDir = settings.assetsDir;
    config.offline = true;
    config.openAddresses = false;
    config.seed = settings.seed;
    config.audio = engine::AudioOutput::Silent;
    return config;
}

// Only asks for the level: the scene changes during later frames, which LoadLevel runs until
// InLevel holds. It works from the menu as well as from a level already open.
void ChooseLevel(engine::Engine& e, const std::string& levelId) {
    engine::World& world = e.GetWorld();
    // The menu's context travels with its banner into the persistent scene.
    auto* context = engine::SceneContext::Find(world.ActiveScene());
    if (!context) context = engine::SceneContext::Find(world.PersistentScene());
    if (!context) throw std::runtime_error("the scene has no context");
    auto& levels = context->GetContainer().Resolve<GlobalLevelsData>();
    int index = levels.GetLevelsPack().IndexOfLevelId(levelId);
    if (index < 0) throw std::runtime_error(fmt::format("the catalogue has no level \"{}\"", levelId));
    levels.SetCurrentLevelIndex(index);
    Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
    // The rivals' profiles, as the menu's players search makes them; they stay for later races.
    auto* nicknames = world.ActiveScene().FindFirst<Lumiro::Data::NicknameGenerator>();
    auto* skins = world.ActiveScene().FindFirst<Lumiro::SpineSkinGenerator>();
    // A scene without both generators skips this, and the race then relies on profiles made by an
    // earlier load. RaceFrameCost refuses a race that did not have exactly 5 rivals, so the two
    // numbers go together.
    if (nicknames && skins)
        Lumiro::BotsUserDataManager::Instance(world).GenerateBotsList(5, *nicknames, *skins);
    world.LoadScene("Level");
}

// The scene's name is not enough when one level follows another, as the old scene is called
// "Level" too; IsLoading tells them apart. The level and its character must also exist, since
// StartRoute needs the current level.
bool InLevel(engine::World& world) {
    if (world.ActiveScene().Name() != "Level" || world.IsLoading()) return false;
    auto* handler = world.ActiveScene().FindFirst<LevelStatesHandler>();
    auto* characters = world.ActiveScene().FindFirst<Lumiro::Character::CharacterProvider>();
    return handler && handler->CurrentLevel() && characters && characters->Character();
}

Rig::Rig(const RigSettings& settings) : dataDir(ReturningPlayerData()) {
    app::GameConfig config = BenchConfig(dataDir, settings);
    if (settings.gpu) {
        // Made before the game, so that a GL context exists when the game creates its GL objects.
        // Without vsync, drawing does not wait for a display.
        window = std::make_unique<engine::Window>(engine::WindowSettings{.title = "Lumiro bench",
                                                                         .width = settings.width,
                                                                         .height = settings.height,
                                                                         .resizable = false,
                                                                         .vsync = false,
                                                                         .offscreen = true});
        window->SetClearColor(app::Game::ClearColor);
    }
    game = std::make_unique<app::Game>(clock, std::move(config));
    engine::Engine& e = game->GetEngine();
    e.GetLog().SetEchoLevel(engine::LogKind::Exception);
    if (window) {
        window->Attach(e);
        // Drawn only when asked (DrawNow): the rasteriser is no part of a frame's CPU.
        e.SetDrawing(false);
    } else {
        // With no window attached, the renderer is given its size by hand. Drawing is not switched
        // off on this path, so a frame's CPU includes the renderer's work unless the caller
        // disables it, as RaceUndrawn does.
        e.GetRenderer().SetTargetSize(settings.width, settings.height);
    }
    game->Start();
    engine::World& world = e.GetWorld();
    // The 30 s are simulated time, counted in frames; the wall time may be shorter or longer.
    if (!RunUntil([&] { return world.ActiveScene().Name() == "MainMenu" && !world.IsLoading(); }, 30.0))
        throw std::runtime_error("the game did not reach the main menu within 30 s");
    // A player leaves a menu that is on screen: its first frame is drawn, its pictures decoded, before
    // anything is timed (else the first level load would wait for the menu's backdrops).
    Frame();
    (void)DrawNow();
}

Rig::~Rig() {
    route.reset();
    game.reset();  // before the window: the game's GL objects need the context
    window.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor; the
    // folder is then left behind.
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
}

engine::Engine& Rig::GetEngine() {
    return game->GetEngine();
}

// The clock moves before the engine runs, and by the same step the engine is given, so both agree
// on the time within the frame.
void Rig::Frame() {
    clock.Advance(FrameSeconds);
    game->GetEngine().RunFrame(FrameSeconds);
}

// Measures the main thread's CPU; time spent waiting for decoding threads is not in it.
double Rig::TimedFrame() {
    double start = ThreadMilliseconds();
    Frame();
    return ThreadMilliseconds() - start;
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts. The limit rounds up to whole
// frames: 1.1 s with a step of 0.25 s would allow 5.
bool Rig::RunUntil(const std::function<bool()>& done, double seconds) {
    auto frames = static_cast<long>(std::ceil(seconds / FrameSeconds));
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

// Returns the main thread's CPU from the first frame after the request through the level's first
// picture. ChooseLevel itself is outside the sum. A running route is ended first, because it
// belongs to the level being left.
double Rig::LoadLevel(const std::string& levelId) {
    EndRoute();
    engine::World& world = GetEngine().GetWorld();
    ChooseLevel(GetEngine(), levelId);
    double spent = 0.0;
    // 600 frames are the 10 s of the message below at 60 frames a second.
    for (int i = 0; i < 600 && !InLevel(world); ++i) spent += TimedFrame();
    if (!InLevel(world)) throw std::runtime_error(fmt::format("level {} did not load within 10 s", levelId));
    // Up to its first picture: the level's art is read as it is first drawn.
    return spent + TimedFrame();
}

// Counts the bots active at this moment, and gives 0 in a scene that has no creator of them.
int Rig::Rivals() {
    auto* rivals = GetEngine().GetWorld().ActiveScene().FindFirst<Lumiro::Bots::BotsCreator>();
    return rivals ? static_cast<int>(rivals->ActiveBots().size()) : 0;
}

// Needs a loaded level, and `n` counts from 1. Any route still running is ended first.
void Rig::StartRoute(int n) {
    EndRoute();
    engine::Engine& e = GetEngine();
    auto* handler = e.GetWorld().ActiveScene().FindFirst<LevelStatesHandler>();
    LevelInfo* level = handler ? handler->CurrentLevel() : nullptr;
    if (!level) throw std::runtime_error("route: no level is being played");
    const LevelTemplate& info = level->Template();
    route = std::make_unique<Route>();
    route->routes = RouteLoader::Load(info.levelsFolder / LevelRoutes::FileBeside(info.map));
    if (n < 1 || n > static_cast<int>(route->routes.routes.size()))
        throw std::runtime_error(
            fmt::format("level {} has {} route(s), not {}", info.levelId, route->routes.routes.size(), n));
    RouteRun::Settings settings;
    settings.record = false;
    // RaceUndrawn and RaceDrawn loop until RouteDone with no frame limit of their own, so they
    // depend on the run coming to an end.
    settings.timeLimit = 600.0;
    settings.settleSeconds = 0.0;
    route->run = std::make_unique<RouteRun>(e, route->routes.routes[static_cast<size_t>(n - 1)], settings);
    routeError.clear();
    // The game now holds a pointer into the run, which EndRoute must take back before the run is
    // destroyed.
    game->SetInputOverride(&route->run->Player());
}

// More than a question: each call updates the run, so call it once after each frame. After the end
// it keeps answering true.
bool Rig::RouteDone() {
    // A Route without a run is what StartRoute leaves behind when it throws for a route number out
    // of range.
    if (!route || !route->run) return true;
    route->run->Update();
    if (!route->run->Done()) return false;
    // Copied out now, because EndRoute destroys the run that holds the error.
    routeError = route->run->Error();
    EndRoute();
    return true;
}

void Rig::EndRoute() {
    if (!route) return;
    // Withdrawn before the reset; the other way round, the game would be left with a pointer to a
    // destroyed player.
    game->SetInputOverride(nullptr);
    route.reset();
}

// Looks in the active scene only, whereas Tap also searches the persistent one, so an object can
// be tappable and still not be found here. Inactive and destroyed objects do not count.
bool Rig::Has(std::string_view name) {
    engine::World& world = GetEngine().GetWorld();
    bool found = false;
    for (size_t i = 0; i < world.ActiveScene().RootCount() && !found; ++i)
        world.ActiveScene().Root(i).ForEachInTree([&](engine::Object& o) {
            if (o.Name() == name && o.ActiveInHierarchy() && !o.IsDestroyed()) found = true;
        });
    return found;
}

// True means that the object was found and touched, not that anything reacted to it.
bool Rig::Tap(std::string_view name) {
    engine::Engine& e = GetEngine();
    // Layout is brought up to date first, since the touch goes to the centre of the rectangle read
    // below.
    for (engine::Canvas* c : e.GetWorld().FindAll<engine::Canvas>())
        if (!c->IsNested()) c->LayOut();
    // The first match wins, with the active scene searched before the persistent one. An object of
    // that name without a RectTransform is passed over and the search goes on.
    std::optional<engine::Vec2> at;
    for (engine::Scene* scene : {&e.GetWorld().ActiveScene(), &e.GetWorld().PersistentScene()})
        for (size_t i = 0; i < scene->RootCount() && !at; ++i)
            scene->Root(i).ForEachInTree([&](engine::Object& o) {
                if (at || o.Name() != name || !o.ActiveInHierarchy() || o.IsDestroyed()) return;
                if (auto* rect = o.Get<engine::RectTransform>()) at = rect->ScreenRect().Center();
            });
    if (!at) return false;
    engine::Input& input = e.GetInput();
    // The finger stays down for six frames, and one more frame lets the game handle the release.
    // Both events use the same touch id and point, so they make a tap rather than a drag.
    input.QueueTouchDown(1, *at);
    for (int i = 0; i < 6; ++i) Frame();
    input.QueueTouchUp(1, *at);
    Frame();
    return true;
}

// Renders the present state without advancing the clock, and returns that picture's draw calls.
// Without a window it does nothing and returns 0.
int Rig::DrawNow() {
    if (!window) return 0;
    window->BeginDraw();
    GetEngine().Render();
    // The software rasteriser works on its own threads: wait for the picture, so it can be timed.
    glFinish();
    return GetEngine().GetRenderer().Stats().drawCalls;
}

// Sorts the caller's vector in place, so anything that depends on the order of the samples must be
// worked out beforehand, as Race does with its slowest frame. No samples give a default Spread.
Spread SpreadOf(std::vector<double>& samples) {
    Spread s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    // The nearest rank, with no interpolation: for 150 samples, 0.99 gives ceil(148.5) = 149, thus
    // index 148. Below 100 samples the p99 is simply the maximum.
    auto at = [&](double q) {
        auto i = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size()))) - 1;
        return samples[std::min(i, samples.size() - 1)];
    };
    size_t n = samples.size();
    // An even count averages the middle two, so the median may be a value that no sample has: 1,
    // 2, 4, 9 give 3.
    s.median = n % 2 ? samples[n / 2] : 0.5 * (samples[n / 2 - 1] + samples[n / 2]);
    s.p99 = at(0.99);
    s.max = samples.back();
    return s;
}

// The assets lie beside the executable, wherever the program is started from. If the link cannot
// be read, the current folder's "assets" is used.
fs::path ProgramAssets() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::path(".") : self.parent_path()) / "assets";
}

std::string HeaviestLevel(const fs::path& assets) {
    std::shared_ptr<LevelsPack> pack = LevelsPackLoader(assets / "levels").Load(assets / "data/levels.json");
    std::string heaviest;
    size_t most = 0;
    for (int i = 0; i < pack->Count(); ++i) {
        const LevelTemplate& level = pack->GetLevelById(i).LevelInfo();
        std::string map = ReadFile(level.levelsFolder / level.map);
        size_t objects = 0;
        // The space after the word keeps object groups out of the count.
        for (size_t at = map.find("<object "); at != std::string::npos; at = map.find("<object ", at + 1))
            ++objects;
        // The strict comparison keeps the earlier level on a tie. A map without objects never
        // wins, so a catalogue of such maps ends in the exception below as well.
        if (objects > most) {
            most = objects;
            heaviest = level.levelId;
        }
    }
    if (heaviest.empty()) throw std::runtime_error("the catalogue has no level");
    return heaviest;
}

namespace {

/// One `<object ...>` element of a map, as its lines.
struct MapObject {
    // The first line is the opening tag, which carries the id, position and size; the lines of the
    // body follow, if there are any.
    std::vector<std::string> lines;
    std::string type;
};

// The blank required before the name keeps "width" from matching inside "tilewidth". A missing
// attribute gives an empty string, which makes the stoi and stod calls around it throw.
std::string Attribute(const std::string& line, const std::string& name) {
    std::smatch m;
    if (std::regex_search(line, m, std::regex("\\s" + name + "=\"([^\"]*)\""))) return m[1];
    return "";
}

// Changes the first match and leaves a line without the attribute as it was; it never adds one.
std::string WithAttribute(const std::string& line, const std::string& name, const std::string& value) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("(\\s" + name + "=\")[^\"]*\""))) return line;
    return m.prefix().str() + m[1].str() + value + "\"" + m.suffix().str();
}

// Gives the shortest text that reads back as the same double, so shifted coordinates lose nothing.
std::string Number(double v) {
    return fmt::format("{}", v);
}

}  // namespace

// Lays `copies` of the map side by side along x and links them with extra gates. Copy k, counted
// from 0, is moved by k * span and its ids by k * stride. The text is handled line by line rather
// than parsed, so it relies on the map's tags standing on lines of their own.
std::string RepeatMap(const std::string& text, int copies) {
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    size_t mapLine = 0;
    while (mapLine < lines.size() && lines[mapLine].find("<map ") == std::string::npos) ++mapLine;
    if (mapLine == lines.size()) throw std::runtime_error("no <map> element");
    const std::string& map = lines[mapLine];
    int width = std::stoi(Attribute(map, "width"));
    // The width in tiles times the tile width gives the distance between copies: 100 tiles of 16
    // make 1600.
    double span = width * std::stod(Attribute(map, "tilewidth"));
    // The map's next free id is above every id in use, so it serves as a stride that keeps the
    // copies' ids apart: with 50, object 7 becomes 107 in copy 2.
    int stride = std::stoi(Attribute(map, "nextobjectid"));

    // The groups of objects, in order; anything outside a group is kept as it is.
    struct Group {
        std::string open;
        std::vector<MapObject> objects;
    };
    std::vector<std::string> head, tail;
    std::vector<Group> groups;
    std::optional<MapObject> start, finish;
    size_t i = 0;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("<objectgroup") != std::string::npos) {
            groups.push_back({line, {}});
            continue;
        }
        // Dropped here and written again once the group's copies are out.
        if (line.find("</objectgroup>") != std::string::npos) continue;
        if (line.find("<object ") != std::string::npos) {
            MapObject o;
            o.type = Attribute(line, "type");
            o.lines.push_back(line);
            // The object has no body when the self-closing mark is the last thing on the line,
            // trailing blanks and a carriage return aside. With the mark at 20 and the last
            // visible character at 21, the test is 22 >= 22.
            bool closed = line.find("/>") != std::string::npos &&
                          line.find("/>") + 2 >= line.find_last_not_of(" \t\r") + 1;
            // Advances the outer loop's index, so the body's lines are not read again as lines of
            // the map.
            while (!closed && ++i < lines.size()) {
                o.lines.push_back(lines[i]);
                closed = lines[i].find("</object>") != std::string::npos;
            }
            // Copied before the object is moved into its group below, which would leave nothing to
            // copy.
            if (o.type == "Start") start = o;
            if (o.type == "Finish") finish = o;
            if (groups.empty()) throw std::runtime_error("an object outside every group");
            groups.back().objects.push_back(std::move(o));
            continue;
        }
        if (line.find("</map>") != std::string::npos) {
            tail.push_back(line);
            continue;
        }
        if (groups.empty()) head.push_back(line);
    }
    // The joins are worked out from both of these.
    if (!start || !finish) throw std::runtime_error("the map has no start or no finish");

    auto coordinate = [](const MapObject& o, const char* name) {
        return std::stod(Attribute(o.lines[0], name));
    };
    // A property that points to another object by id. It is shifted along with the ids, so a
    // reference in copy 2 leads to an object of copy 2.
    const std::regex reference("(type=\"object\" value=\")([0-9]+)\"");
    std::string out;
    for (const std::string& line : head) {
        std::string l = line;
        if (l.find("<map ") != std::string::npos) {
            l = WithAttribute(l, "width", std::to_string(width * copies));
            // Leaves a whole stride of ids for the joins: with a stride of 50 and 4 copies they
            // take 201 to 203, and the next free id is 250.
            l = WithAttribute(l, "nextobjectid", std::to_string(stride * (copies + 1)));
        }
        out += l + "\n";
    }
    int joinId = stride * copies;
    bool joined = false;
    for (const Group& g : groups) {
        out += g.open + "\n";
        bool gates = false;
        for (int k = 0; k < copies; ++k)
            for (const MapObject& o : g.objects) {
                if (o.type == "Gate") gates = true;
                // Only the first copy's start and the last copy's finish stay, so the long level
                // is one race.
                if ((o.type == "Start" && k > 0) || (o.type == "Finish" && k < copies - 1)) continue;
                for (size_t n = 0; n < o.lines.size(); ++n) {
                    std::string l = o.lines[n];
                    // Only the opening tag has an id and a position to shift. The y stays, as the
                    // copies differ in x alone, and a polyline's points are relative to their
                    // object.
                    if (n == 0) {
                        l = WithAttribute(l, "id",
                                          std::to_string(std::stoi(Attribute(l, "id")) + k * stride));
                        l = WithAttribute(l, "x", Number(std::stod(Attribute(l, "x")) + k * span));
                    }
                    std::smatch m;
                    if (std::regex_search(l, m, reference))
                        l = m.prefix().str() + m[1].str() + std::to_string(std::stoi(m[2]) + k * stride) +
                            "\"" + m.suffix().str();
                    out += l + "\n";
                }
            }
        // The joins go in once, at the end of the first group that holds a gate.
        if (gates && !joined) {
            // Each copy's finish room leads on to the next copy's start room.
            double fx = coordinate(*finish, "x") + coordinate(*finish, "width") / 2;
            double fy = coordinate(*finish, "y") + coordinate(*finish, "height") / 2;
            // The start as the next copy has it. With a span of 1600, a finish centred at 1520 and
            // a start at 100, the line runs 180 to the right, from 1520 to 1700. Both ends move by
            // the span per copy, so the same offset serves each join: the second runs from 3120 to
            // 3300.
            double sx = coordinate(*start, "x") + span, sy = coordinate(*start, "y") - 50;
            for (int k = 0; k + 1 < copies; ++k)
                out += fmt::format(
                    "  <object id=\"{}\" name=\"join {}\" type=\"Gate\" x=\"{}\" y=\"{}\">\n"
                    "   <properties>\n"
                    "    <property name=\"isNeedPhysicalPassage\" type=\"bool\" value=\"false\"/>\n"
                    "   </properties>\n"
                    "   <polyline points=\"0,0 {},{}\"/>\n"
                    "  </object>\n",
                    ++joinId, k + 1, Number(fx + k * span), Number(fy), Number(sx - fx), Number(sy - fy));
            joined = true;
        }
        out += " </objectgroup>\n";
    }
    // Without joins nothing would lead from one copy to the next, so such a map is refused.
    if (!joined) throw std::runtime_error("the map has no group of gates");
    for (const std::string& line : tail) out += line + "\n";
    return out;
}

// Builds an assets folder in which the level keeps its id but names the long map. It must outlive
// the Rig that reads it. The links store the paths as given, and a relative target is resolved
// from the link's own folder, so `assets` needs to be absolute.
LongLevelAssets::LongLevelAssets(const fs::path& assets, const std::string& levelId, int copies)
    : folder(TemporaryFolder("lumiro-long-level")) {
    // Everything links to the real assets but the levels folder and the catalogue.
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "levels" && entry.path().filename() != "data")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    // Real folders with links inside, so that the files written below land here and not among the
    // real assets.
    fs::create_directories(folder / "levels");
    fs::create_directories(folder / "data");
    for (const auto& entry : fs::directory_iterator(assets / "levels"))
        fs::create_symlink(entry.path(), folder / "levels" / entry.path().filename());
    // The catalogue is left out because it is written below: through a link, that would overwrite
    // the real one.
    for (const auto& entry : fs::directory_iterator(assets / "data"))
        if (entry.path().filename() != "levels.json")
            fs::create_symlink(entry.path(), folder / "data" / entry.path().filename());

    std::shared_ptr<LevelsPack> pack = LevelsPackLoader(assets / "levels").Load(assets / "data/levels.json");
    int index = pack->IndexOfLevelId(levelId);
    if (index < 0) throw std::runtime_error(fmt::format("the catalogue has no level \"{}\"", levelId));
    fs::path map = pack->GetLevelById(index).LevelInfo().map;
    // For instance, "city.tmx" with 4 copies becomes "city_x4.tmx".
    std::string longMap = map.stem().string() + fmt::format("_x{}", copies);
    WriteFile(folder / "levels" / (longMap + ".tmx"), RepeatMap(ReadFile(assets / "levels" / map), copies));
    // The routes and the rivals' recordings of the first copy serve the long level too.
    fs::path routes = LevelRoutes::FileBeside(map);
    // The link is named after the long map, because StartRoute looks for the routes by the map's
    // file name. A level without such a file gets no link.
    if (fs::exists(assets / "levels" / routes))
        fs::create_symlink(assets / "levels" / routes,
                           folder / "levels" / LevelRoutes::FileBeside(longMap + ".tmx"));
    std::string catalogue = ReadFile(assets / "data/levels.json");
    // An exact match of the text, including the single space after the colon; a catalogue spaced
    // differently ends in the exception below. The first occurrence is replaced and the rest stays
    // as it is.
    std::string from = "\"map\": \"" + map.string() + "\"";
    size_t at = catalogue.find(from);
    if (at == std::string::npos) throw std::runtime_error("the catalogue does not name " + map.string());
    catalogue.replace(at, from.size(), "\"map\": \"" + longMap + ".tmx\"");
    WriteFile(folder / "data" / "levels.json", catalogue);
}

// Removing the folder deletes the links themselves, not the real assets they point to.
LongLevelAssets::~LongLevelAssets() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace bench
