/*
 * Writes a temporary file, maps it and checks that the bytes stay readable when the object is
 * moved and the file's name is removed. It also covers a missing file and bytes held in memory.
 */
#include "engine/core/mapped_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

TEST(MappedFile, HoldsTheFilesBytesThroughMovesAndRefusesAMissingFile) {
    auto path =
        std::filesystem::temp_directory_path() /
        ("lumiro-mapped-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bin");
    std::string content(70000, '\0');
    // The pattern repeats every 251 bytes, which matches no power of two, so a mapping shifted by
    // a page would show.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the file is mapped.
    std::ofstream(path, std::ios::binary) << content;

    MappedFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_TRUE(file.Mapped());
    MappedFile moved = std::move(file);
    EXPECT_TRUE(file.Empty());
    ASSERT_EQ(moved.Bytes().size(), content.size());
    EXPECT_TRUE(std::equal(moved.Bytes().begin(), moved.Bytes().end(),
                           reinterpret_cast<const std::uint8_t*>(content.data())));
    std::filesystem::remove(path);
    EXPECT_EQ(moved.Bytes()[69999],
              static_cast<std::uint8_t>(content[69999]));  // the mapping outlives the name

    MappedFile missing;
    EXPECT_FALSE(missing.Open(path));
    EXPECT_TRUE(missing.Empty());

    MappedFile held(std::vector<std::uint8_t>{1, 2, 3});
    MappedFile taken = std::move(held);
    ASSERT_EQ(taken.Bytes().size(), 3u);
    EXPECT_EQ(taken.Bytes()[2], 3);
    EXPECT_FALSE(taken.Mapped());
}

}  // namespace
}  // namespace engine
