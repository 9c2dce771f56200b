/*
 * Steps the game by hand: Frame advances the simulated clock by 1/fps second and runs one engine
 * frame, and RunFor and RunUntil are counted loops over it. The constructor builds the window, the
 * game, the optional fake ads and the hooks in that order, then runs the first frame. Run goes
 * through the script, lets each command act on this object and compares the log's counters after
 * each line. A line that goes wrong surfaces as an exception, which Run turns into a message, a
 * screenshot and status 1.
 */
#include "playtest.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <thread>

#include <fmt/format.h>

#include "app/game.h"
#include "commands.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "fake_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/cross_promo/ads/cross_promo_ads_manager.h"
#include "publisher/cross_promo/cross_promo_features.h"

namespace playtest {
namespace {

std::string ProgramFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

}  // namespace

// The game gets the seed unchanged, while the monkey's is mixed with a constant, so the two
// generators start from different seeds and both still repeat from run to run.
Playtest::Playtest(const PlaytestOptions& o) : options(o), monkeyRandom(o.seed ^ 0x6d6f6e6b6579ull) {
    app::GameConfig config = app::ResolveConfig(options.game);
    config.offline = options.offline;
    // Addresses are recorded, never opened: a script must not start a browser.
    config.openAddresses = false;
    config.seed = options.seed;
    // Sounds still start and end on simulated time; nothing is mixed.
    config.audio = engine::AudioOutput::Silent;
    app::Size size = options.game.size.value_or(app::Size{});
    window = std::make_unique<engine::Window>(engine::WindowSettings{.title = "Lumiro playtest",
                                                                     .width = size.width,
                                                                     .height = size.height,
                                                                     .resizable = false,
                                                                     .vsync = false,
                                                                     .offscreen = true});
    window->SetClearColor(app::Game::ClearColor);
    game = std::make_unique<app::Game>(clock, std::move(config));
    engine::Engine& e = game->GetEngine();
    // Rasterised only for a screenshot.
    e.SetDrawing(false);
    window->Attach(e);
    if (options.fakeAds) {
        auto* kit = VantorelSpace::VantorelKit::Current();
        if (!kit) throw std::runtime_error("the game has no publisher kit to show fake ads through");
        // Built around the ads the kit has now, then put in their place. The kit is handed a raw
        // pointer, so ownership stays here and the destructor has to unplug it.
        fakeAds = std::make_unique<FakeAds>(kit->Ads());
        kit->SetAds(fakeAds.get());
    }
    // Connected before Start, so a hook that listens for scene loads does not miss the first
    // scene.
    ConnectHooks(*game, hooks);
    game->Start();
    // A script starts where a player does: after the first frame, in the first scene.
    Frame();
}

Playtest::~Playtest() {
    if (auto* kit = VantorelSpace::VantorelKit::Current(); kit && fakeAds && &kit->Ads() == fakeAds.get())
        kit->SetAds(nullptr);
    game.reset();  // before the window: the game's GL objects need the context
    window.reset();
}

engine::Engine& Playtest::GetEngine() {
    return game->GetEngine();
}

engine::Vec2 Playtest::ScreenSize() const {
    const engine::Screen& s = game->GetEngine().GetScreen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

/// A web page runs on real time: while one is open, simulated time goes no faster.
bool RealTimeBound() {
    auto* features = VantorelSpace::CrossPromoFeatures::Current();
    auto* ads = features ? features->AdsManager() : nullptr;
    return ads && ads->AnyPageOpen();
}

void Playtest::Frame() {
    double dt = FrameSeconds();
    auto now = std::chrono::steady_clock::now();
    // Waits only for what is left of the step: at 60 frames a second, 10 ms since the last frame
    // leave about 6.7 ms, and a slower frame leaves nothing to wait for.
    if (RealTimeBound()) std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(dt));
    // Updated with no page open as well; otherwise the first frame after one opens would be
    // measured from a stale time and would not wait.
    lastFrame = std::max(now, std::chrono::steady_clock::now());
    clock.Advance(dt);
    if (fakeAds) fakeAds->Update(dt);
    game->GetEngine().RunFrame(dt);
}

void Playtest::RunFor(double seconds) {
    // Rounds up to whole frames, and the small subtraction absorbs rounding errors of the
    // division. At 60 frames a second, 0.05 s is 3 frames even if the quotient lands a hair above
    // 3, 0.06 s is 3.6 and becomes 4, and 0 s runs none.
    auto frames = static_cast<long>(std::ceil(seconds / FrameSeconds() - 1e-6));
    for (long i = 0; i < frames && !GetEngine().QuitRequested(); ++i) Frame();
}

bool Playtest::RunUntil(const std::function<bool()>& done, double seconds) {
    auto frames = static_cast<long>(std::ceil(seconds / FrameSeconds() - 1e-6));
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        if (GetEngine().QuitRequested()) return false;
        Frame();
    }
    // The last frame may be the one that fulfilled the condition, so it is tested once more. With
    // 0 seconds this is the only test.
    return done();
}

void Playtest::MoveWallClock(double hours) {
    using namespace std::chrono;
    clock.SetUtc(clock.UtcNow() + duration_cast<system_clock::duration>(duration<double>(hours * 3600.0)));
}

void Playtest::Screenshot(const std::string& path) {
    window->BeginDraw();
    GetEngine().Render();
    window->SaveScreenshot(path);
}

void Playtest::CheckLog(const ScriptLine* line) {
    engine::Log& log = GetEngine().GetLog();
    std::uint64_t exceptions = log.Count(engine::LogKind::Exception);
    std::uint64_t errors = log.Count(engine::LogKind::Error);
    bool newException = exceptions > exceptionsSeen;
    bool newError = errors > errorsSeen && !options.allowErrors;
    // Both counts are stored before anything is thrown, so the same entry is not reported twice:
    // with 2 errors seen and 3 logged, this call fails and the next one passes. Accepted errors
    // are stored too.
    exceptionsSeen = exceptions;
    errorsSeen = errors;
    std::string_view when = line ? "" : " while the game shut down";
    if (newException) throw LineFailed(fmt::format("an exception was logged{} (see above)", when));
    if (newError)
        throw LineFailed(
            fmt::format("an error was logged{} (see above); --allow-errors accepts errors", when));
}

int Playtest::Run(const std::vector<ScriptLine>& lines) {
    auto fail = [&](const ScriptLine* line, std::string_view why) {
        std::string where = line ? fmt::format("line {} `{}`", line->number, line->text) : "start-up";
        fmt::print(stderr, "lumiro-playtest: {}: {}\n", where, why);
        std::string shot = options.failureScreenshot.empty() ? ProgramFolder() + "/playtest-failure.png"
                                                             : options.failureScreenshot;
        // The handlers below call fail, so an exception let out here would leave Run altogether. A
        // missing picture is therefore only reported.
        try {
            Screenshot(shot);
            fmt::print(stderr, "lumiro-playtest: the screen at the failure is in {}\n", shot);
        } catch (const std::exception& e) {
            fmt::print(stderr, "lumiro-playtest: no screenshot of the failure: {}\n", e.what());
        }
        return 1;
    };
    const ScriptLine* current = nullptr;
    try {
        CheckLog(nullptr);
        for (const ScriptLine& line : lines) {
            current = &line;
            // Tested before a line and not after the last one, so a script may end with a line
            // that makes the game quit.
            if (GetEngine().QuitRequested())
                throw LineFailed("the game quit before this line, so it and those after it did not run");
            FindCommand(line.words[0].text)->run(*this, line);
            CheckLog(&line);
        }
        current = nullptr;
        GetEngine().Quit();
        CheckLog(nullptr);
    } catch (const LineFailed& e) {
        return fail(current, e.what());
    } catch (const std::exception& e) {
        return fail(current, fmt::format("the tool failed: {}", e.what()));
    }
    return 0;
}

}  // namespace playtest
