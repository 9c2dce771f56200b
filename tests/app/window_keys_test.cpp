// The player's program in a real window: a virtual X server, the game's own window, and key presses sent
// to it by xdotool as a keyboard would. The picture is read back from the server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/virtual_screen.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int Width = 1280;
constexpr int Height = 720;

/// A child process, ended with its test.
struct Child {
    pid_t pid = -1;
    Child() = default;
    /// Starts `argv` with standard output and errors thrown away; `fd3`, when given, becomes its
    /// descriptor 3.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {}, int fd3 = -1) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<std::string> envStrings;
        for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
        for (const auto& e : extraEnv) envStrings.push_back(e);
        std::vector<char*> env;
        for (auto& e : envStrings) env.push_back(e.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        if (fd3 >= 0) posix_spawn_file_actions_adddup2(&files, fd3, 3);
        if (posix_spawnp(&pid, args[0], &files, nullptr, args.data(), env.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Asks it to end, then makes it; the exit status, or 128 + the signal.
    int Stop() {
        if (pid <= 0) return -1;
        ::kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        pid = -1;
        return 128 + SIGKILL;
    }
    ~Child() { Stop(); }
};

std::vector<std::uint32_t> Grab(const window_testing::VirtualScreen& screen) {
    return screen.Grab(Width, Height);
}

/// Share of the pixels that differ by more than a little.
double Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size() || a.empty()) return 1.0;
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d +=
                std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff));
        if (d > 24) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(a.size());
}

/// Pixels of the arrow buttons' cream: the race's controls are on screen.
size_t ArrowButtonPixels(const std::vector<std::uint32_t>& pixels) {
    size_t count = 0;
    for (std::uint32_t p : pixels) {
        int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (r > 230 && g > 220 && b > 190 && b < 228 && r - b > 15) ++count;
    }
    return count;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

TEST(WindowKeysTest, TheGamesWindowUnderAVirtualScreenRunsTheCatOnRealKeyPresses) {
    fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro";
    ASSERT_TRUE(fs::exists(game)) << "build lumiro first";
    fs::path dir = fs::temp_directory_path() / ("lumiro-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    // The server picks a free display itself and writes its number to descriptor 3, so that tests
    // running at once never share one.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    Child server({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {},
                 pipeEnds[1]);
    ::close(pipeEnds[1]);
    ASSERT_GT(server.pid, 0) << "Xvfb did not start";
    std::string number;
    char c = 0;
    while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipeEnds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb gave no display number";
    const std::string name = ":" + number;
    std::unique_ptr<window_testing::VirtualScreen> display;
    for (int i = 0; i < 100 && !(display && display->Open()); ++i) {
        std::this_thread::sleep_for(50ms);
        display = std::make_unique<window_testing::VirtualScreen>(name);
    }
    ASSERT_TRUE(display && display->Open()) << "the virtual screen never opened";

    Child player({game.string(), "--data-dir", (dir / "data").string(), "--size", "1280x720"},
                 {"DISPLAY=" + name});
    ASSERT_GT(player.pid, 0);
    const std::string xdotool = "DISPLAY=" + name + " xdotool";
    std::string window =
        Output(xdotool + " search --sync --onlyvisible --name '^Lumiro$' 2>/dev/null | head -n 1");
    ASSERT_FALSE(window.empty()) << "the game's window never showed";

    // The first start plays the guided level: wait for its controls, then for the cat to be free.
    auto deadline = std::chrono::steady_clock::now() + 60s;
    while (ArrowButtonPixels(Grab(*display)) < 2000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(250ms);
    ASSERT_GE(ArrowButtonPixels(Grab(*display)), 2000u) << "the race never came on screen";
    std::this_thread::sleep_for(4s);

    auto before = Grab(*display);
    std::this_thread::sleep_for(1s);
    auto idle = Grab(*display);
    ASSERT_EQ(std::system((xdotool + " keydown --window " + window + " Right").c_str()), 0);
    std::this_thread::sleep_for(1s);
    auto running = Grab(*display);
    ASSERT_EQ(std::system((xdotool + " keyup --window " + window + " Right").c_str()), 0);

    const double still = Changed(before, idle);
    const double moved = Changed(idle, running);
    EXPECT_GT(moved, 0.004) << "holding Right changed " << moved * 100 << "% of the screen";
    EXPECT_GT(moved, 2.5 * still) << "idle: " << still * 100 << "%, running: " << moved * 100 << "%";

    display.reset();
    EXPECT_EQ(player.Stop(), 0) << "the game ends cleanly when asked to";
    server.Stop();
    fs::remove_all(dir);
}

}  // namespace
