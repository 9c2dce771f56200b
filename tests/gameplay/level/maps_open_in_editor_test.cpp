// Every map the project ships or tests with must open in the map editor: its command-line renderer
// reads a map as the editor does, so a map it refuses (or draws empty) would not open for a designer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Maps() {
    std::vector<fs::path> maps;
    const fs::path root(LUMIRO_SOURCE_DIR);
    for (const fs::path& folder : {root / "assets/levels", root / "tests/gameplay/level/fixtures"})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".tmx") maps.push_back(entry.path());
    return maps;
}

TEST(MapsOpenInEditorTest, EveryMapRendersInTheEditorsRasterizer) {
    ASSERT_EQ(std::system("command -v tmxrasterizer >/dev/null"), 0)
        << "tmxrasterizer is missing: it comes with the package 'tiled' of tools/packages.txt";
    const fs::path out = fs::temp_directory_path() / ("lumiro-map-" + std::to_string(::getpid()) + ".png");
    const std::vector<fs::path> maps = Maps();
    ASSERT_GE(maps.size(), 6u);
    for (const fs::path& map : maps) {
        fs::remove(out);
        const std::string command = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" +
                                    fs::temp_directory_path().string() + "' tmxrasterizer --scale 0.05 '" +
                                    map.string() + "' '" + out.string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << map << " does not open in the editor";
        EXPECT_TRUE(fs::exists(out) && fs::file_size(out) > 0) << map << " rendered no picture";
    }
    fs::remove(out);
}

}  // namespace
