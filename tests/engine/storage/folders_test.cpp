/*
 * Checks which data, cache, asset and recording folders are chosen from given settings and a given
 * environment. The first test passes both in as plain values, so it does not depend on the
 * machine; the second uses the running process itself.
 */
#include "engine/storage/folders.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Folders, FollowXdgWithHomeAsFallbackAndAGivenDataFolderHoldsTheCache) {
    struct Case {
        const char* name;
        // Holds the data folder and then the assets folder; left empty, both are derived from the
        // environment.
        Folders::Settings settings;
        // In order: XDG data, XDG cache, home and the path of the executable.
        FolderEnvironment environment;
        const char* data;
        const char* cache;
        const char* assets;
    };
    // In the last case the data folder "/tmp/run-1/" wins over the XDG values, loses its trailing
    // slash and takes the cache in as a subfolder. Nothing is appended to it, while an XDG folder
    // gets "lumiro".
    const Case cases[] = {
        {"xdg",
         {},
         {"/xdg/data", "/xdg/cache", "/home/cat", "/opt/game/lumiro"},
         "/xdg/data/lumiro",
         "/xdg/cache/lumiro",
         "/opt/game/assets"},
        {"home fallback",
         {},
         {"", "", "/home/cat", "/opt/game/lumiro"},
         "/home/cat/.local/share/lumiro",
         "/home/cat/.cache/lumiro",
         "/opt/game/assets"},
        {"relative xdg is ignored",
         {},
         {"rel/data", "rel/cache", "/home/cat", "/g/lumiro"},
         "/home/cat/.local/share/lumiro",
         "/home/cat/.cache/lumiro",
         "/g/assets"},
        {"data folder given",
         {"/tmp/run-1/", "/src/assets"},
         {"/xdg/data", "/xdg/cache", "/home/cat", "/g/lumiro"},
         "/tmp/run-1",
         "/tmp/run-1/cache",
         "/src/assets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders(c.settings, c.environment);
        EXPECT_EQ(folders.Data(), c.data);
        EXPECT_EQ(folders.Cache(), c.cache);
        EXPECT_EQ(folders.Assets(), c.assets);
        // Recordings follow the data folder, wherever that came from.
        EXPECT_EQ(folders.Recordings(), std::filesystem::path(c.data) / "Recordings");
    }
}

TEST(Folders, TheProgramsAssetsAreBesideTheRunningProgram) {
    Folders folders;
    auto executable = FolderEnvironment::FromProcess().executable;
    // With an empty path the comparison below would no longer say anything about the program's
    // folder.
    ASSERT_FALSE(executable.empty());
    EXPECT_EQ(folders.Assets(), executable.parent_path() / "assets");
    EXPECT_TRUE(folders.Data().is_absolute());
}

}  // namespace
}  // namespace engine
