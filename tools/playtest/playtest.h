#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "hooks.h"
#include "script.h"

namespace app {
class Game;
}
namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace playtest {

struct PlaytestOptions {
    app::Options game;   ///< --data-dir, --settings, --size, --developer, as for the game.
    std::string script;  ///< A file, or "-" for standard input.
    std::uint64_t seed = 1;
    int fps = 60;  ///< Simulated frames a second.
    bool allowErrors = false;
    bool offline = false;
    bool fakeAds = false;           ///< Rewarded ads always there, a second long, always earned.
    std::string failureScreenshot;  ///< Where a failure's picture goes; empty: beside the program.
};

class FakeAds;

/// A line that did not hold; the message says what was expected and what was found.
class LineFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether a web page (a full-screen ad, a playable) is open: it runs on real time.
bool RealTimeBound();

/// The game on a simulated clock, offscreen, run by a script. Each line queues input into the engine's
/// input queue or runs frames of 1/fps simulated seconds; nothing waits for real time.
class Playtest {
public:
    /// Starts the game as the player's program does; throws std::runtime_error when it cannot.
    explicit Playtest(const PlaytestOptions& options);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    /// Runs every line; 0 when all held and nothing logged an error or exception, else 1 (after naming
    /// the line on stderr and saving a screenshot).
    int Run(const std::vector<ScriptLine>& lines);

    // --- for the script's commands ------------------------------------------------------------------
    [[nodiscard]] engine::Engine& GetEngine();
    [[nodiscard]] app::Game& GetGame() { return *game; }
    [[nodiscard]] PlaytestHooks& Hooks() { return hooks; }
    /// The monkey's own generator (seeded by --seed), apart from the game's.
    [[nodiscard]] engine::Random& MonkeyRandom() { return monkeyRandom; }
    [[nodiscard]] double FrameSeconds() const { return 1.0 / options.fps; }
    [[nodiscard]] engine::Vec2 ScreenSize() const;
    /// One frame of simulated time.
    void Frame();
    /// Frames until `seconds` of simulated time have passed (at least one when seconds > 0).
    void RunFor(double seconds);
    /// Frames until `done` holds (checked before each frame) or `seconds` pass; false on timeout.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Moves the wall clock (UtcNow) by `hours`; the frame clock goes on as before.
    void MoveWallClock(double hours);
    /// Draws the current frame and writes it to a PNG.
    void Screenshot(const std::string& path);

private:
    void CheckLog(const ScriptLine* line);

    PlaytestOptions options;
    engine::SimulatedClock clock;
    std::chrono::steady_clock::time_point lastFrame;  ///< Real time of the last frame.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<FakeAds> fakeAds;  ///< With --fake-ads; plugged into the game's publisher kit.
    PlaytestHooks hooks;
    engine::Random monkeyRandom;
    std::uint64_t errorsSeen = 0;
    std::uint64_t exceptionsSeen = 0;
};

}  // namespace playtest
