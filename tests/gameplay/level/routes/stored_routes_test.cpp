// The shipped levels, played by their stored routes in the real game: every route reaches the finish,
// and the rivals' recordings are what the routes record today.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(StoredRoutesTest, EveryLevelIsFinishedByItsRoutesAndItsRecordingsAreCurrent) {
#if defined(__SANITIZE_ADDRESS__)
    // A check of the levels' content, which the plain build runs: under the sanitizers its thirty
    // races take most of ten minutes, while the journeys already play routes in the game there.
    GTEST_SKIP() << "the stored routes are checked by the plain build";
#endif
    fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
    ASSERT_TRUE(fs::exists(tool)) << "build lumiro-playtest first";
    fs::path dir = fs::temp_directory_path() / ("lumiro-routes-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path out = dir / "out.txt";
    std::string command = "'" + tool.string() + "' --check-rivals --data-dir '" + (dir / "data").string() +
                          "' --failure-screenshot '" + (dir / "x.png").string() + "' >'" + out.string() +
                          "' 2>&1 </dev/null";
    int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    // Only the verdicts, which start with a level's id: the game's own log is long.
    const std::regex verdict("^[a-z0-9_-]+: .*");
    std::string verdicts;
    for (std::string line; std::getline(text, line);)
        if (std::regex_match(line, verdict) && line.rfind("warning:", 0) != 0 && line.rfind("error:", 0) != 0)
            verdicts += line + "\n";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << verdicts << "(after changing a map or its routes: lumiro-playtest --record-rivals LEVEL)";
    fs::remove_all(dir);
}

}  // namespace
