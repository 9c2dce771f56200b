// The real window under a real X server (Xvfb): keys, the mouse as finger 0, focus and closing arrive
// through Window::PumpEvents. Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/input/input.h"

namespace engine {
namespace {

bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

/// An Xvfb server of our own, ended by its pid; sets DISPLAY while it lives.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes the number and its newline apart, and dies if the pipe is closed between
        // the two: read up to the newline.
        std::string number;
        char c = 0;
        for (;;) {
            ssize_t n = read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return;
        display = ":" + number;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~XServer() {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    [[nodiscard]] bool Running() const { return !display.empty(); }
    /// Runs xdotool with `arguments` on this display; true when it succeeded.
    bool Xdotool(const std::string& arguments) const {
        return std::system(("DISPLAY=" + display + " xdotool " + arguments + " >/dev/null 2>&1").c_str()) ==
               0;
    }

private:
    pid_t pid = -1;
    std::string display;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

/// Pumps and runs frames until `seen` holds, for up to two seconds of real time.
bool PumpUntil(Window& window, Engine& engine, const std::function<bool()>& seen) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        window.PumpEvents(engine);
        engine.RunFrame(0.016);
        if (seen()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(WindowX11Test, KeysAndTheMouseAsAFingerArriveFromARealServer) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    XServer server;
    ASSERT_TRUE(server.Running());
    Window window(
        {.title = "LumiroInputTest", .width = 320, .height = 240, .resizable = false, .vsync = false});
    SimulatedClock clock;
    Engine engine(clock);
    Input& input = engine.GetInput();
    const std::string find = "search --sync --name '^LumiroInputTest$'";
    ASSERT_TRUE(server.Xdotool(find + " windowfocus --sync %1"));

    ASSERT_TRUE(server.Xdotool("keydown Right"));
    EXPECT_TRUE(PumpUntil(window, engine, [&] { return input.GetKey("Right"); }));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.f);
    ASSERT_TRUE(server.Xdotool("keyup Right keydown space"));
    EXPECT_TRUE(PumpUntil(window, engine, [&] { return input.GetKey("Space") && !input.GetKey("Right"); }));
    server.Xdotool("keyup space");

    ASSERT_TRUE(server.Xdotool(find + " mousemove --window %1 100 50 mousedown 1"));
    ASSERT_TRUE(PumpUntil(window, engine, [&] { return input.FindTouch(0) != nullptr; }));
    EXPECT_EQ(input.Touches().size(), 1u)
        << "one press is one finger, never a mouse finger and a screen finger";
    EXPECT_NEAR(input.FindTouch(0)->position.x, 100.f, 1.f);
    EXPECT_NEAR(input.FindTouch(0)->position.y, 50.f, 1.f);
    ASSERT_TRUE(server.Xdotool("mouseup 1"));
    EXPECT_TRUE(PumpUntil(window, engine, [&] {
        const Touch* t = input.FindTouch(0);
        return t && t->phase == TouchPhase::Ended;
    }));
}

}  // namespace
}  // namespace engine
