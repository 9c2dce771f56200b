/*
 * Checks reading, atomic replacing and moving aside of files against a real temporary folder.
 * Failures come back in result objects with a message and an error code. The tests therefore look
 * at both the result and what is left on disk, counting folder entries to catch forgotten
 * temporary files. One test lowers the process's file size limit for a moment and must restore it
 * before going on.
 */
#include "engine/storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
namespace fs = std::filesystem;

/// A fresh folder for one test, removed afterwards.
class StorageFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumiro-storage-XXXXXX").string();
        // mkdtemp replaces the X characters in place and creates the folder, so the pattern must
        // be a writable string and holds the real path only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken write permission away from the folder, and its entries could not
        // be deleted without it. Errors go into ec, so cleaning up does not throw.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    static std::string Contents(const fs::path& p) {
        // Binary mode, so the bytes compared are exactly those on disk.
        std::ifstream in(p, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Counts direct entries only; a subfolder counts as one.
    [[nodiscard]] size_t EntriesIn(const fs::path& folder) const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    fs::path root;
};

using FileIo = StorageFolder;

TEST_F(FileIo, AnAtomicWriteCreatesItsFoldersReplacesTheFileAndKeepsItsPermissions) {
    // Neither "a" nor "b" exists yet, so the write has to create both.
    fs::path file = root / "a" / "b" / "save.json";
    ASSERT_TRUE(WriteFileAtomically(file, "first").Ok());
    EXPECT_EQ(Contents(file), "first");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    std::string big(300000, 'x');
    auto written = WriteFileAtomically(file, big);
    ASSERT_TRUE(written.Ok()) << written.Error();
    EXPECT_EQ(Contents(file), big);
    // The new contents arrive in a new file that takes the old one's place, so the permissions set
    // above must be carried over to it.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EntriesIn(file.parent_path()), 1u) << "no temporary file is left behind";

    auto read = ReadFile(file);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(*read, big);

    // With the other sync mode, a reader must still find the old contents fully replaced by
    // shorter ones.
    ASSERT_TRUE(WriteFileAtomically(file, "log line\n", FileSync::RenameOnly).Ok());
    EXPECT_EQ(Contents(file), "log line\n");
}

TEST_F(FileIo, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    fs::path file = root / "save.json";
    Put(file, "old contents");

    // A file size limit makes write() fail part-way, even for root (who ignores folder permissions).
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // write() to fail with an error, so this has to come before the limit is lowered.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto result = WriteFileAtomically(file, std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are put back before any check runs, because the limit holds for
    // the whole process and would also hit test output that goes to a file.
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find(file.string()), std::string::npos) << result.Error();
    EXPECT_EQ(Contents(file), "old contents");
    EXPECT_EQ(EntriesIn(root), 1u);

    if (::geteuid() != 0) {
        // Without write permission on the folder no temporary file can be created in it, even
        // though the old file itself stays writable.
        fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
        auto readOnly = WriteFileAtomically(file, "new");
        EXPECT_FALSE(readOnly.Ok());
        EXPECT_EQ(readOnly.Code(), std::errc::permission_denied);
        EXPECT_EQ(Contents(file), "old contents");
    }

    // A folder in the way of the file's folder.
    Put(root / "blocker", "");
    EXPECT_FALSE(WriteFileAtomically(root / "blocker" / "x.json", "x").Ok());
}

TEST_F(FileIo, ReadingAMissingFileOrAFolderFailsWithAReason) {
    auto missing = ReadFile(root / "nothing.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Code(), std::errc::no_such_file_or_directory);
    EXPECT_NE(missing.Error().find("nothing.json"), std::string::npos);
    // Taking the value of a failed result is a programming error, hence logic_error and not an I/O
    // error.
    EXPECT_THROW((void)missing.Value(), std::logic_error);

    // The path exists, so it needs a reason of its own, distinct from a missing file.
    auto folder = ReadFile(root);
    EXPECT_FALSE(folder.Ok());
    EXPECT_EQ(folder.Code(), std::errc::is_a_directory);
}

TEST_F(FileIo, MovingAsideNumbersTheCopiesAndNeverReplacesAnEarlierOne) {
    fs::path file = root / "storage.json";
    std::vector<std::string> moved;
    for (int i = 0; i < 4; ++i) {
        Put(file, "version " + std::to_string(i));
        // The first copy has no number and the next ones get .1, .2 and .3, as each name already
        // taken is passed over.
        auto target = MoveAside(file, "corrupt");
        ASSERT_TRUE(target.Ok()) << target.Error();
        moved.push_back(target->filename().string());
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(moved, (std::vector<std::string>{"storage.json.corrupt", "storage.json.corrupt.1",
                                               "storage.json.corrupt.2", "storage.json.corrupt.3"}));
    EXPECT_EQ(Contents(root / "storage.json.corrupt"), "version 0");
    EXPECT_EQ(Contents(root / "storage.json.corrupt.3"), "version 3");

    // A gap is filled first.
    fs::remove(root / "storage.json.corrupt.1");
    Put(file, "version 4");
    // Copies 2 and 3 still exist, yet the freed .1 is taken rather than .4, so a number says
    // nothing certain about a copy's age.
    EXPECT_EQ(MoveAside(file, "corrupt")->filename(), "storage.json.corrupt.1");
    EXPECT_EQ(Contents(root / "storage.json.corrupt.2"), "version 2");

    auto nothing = MoveAside(root / "missing.json", "corrupt");
    EXPECT_FALSE(nothing.Ok());
    EXPECT_EQ(nothing.Code(), std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace engine
