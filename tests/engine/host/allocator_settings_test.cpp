#include "engine/host/allocator_settings.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace engine {
namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;

std::size_t ResidentPages(std::uintptr_t at) {
    std::array<unsigned char, HugePage / 4096> resident{};
    if (mincore(reinterpret_cast<void*>(at), HugePage, resident.data()) != 0) return 0;
    return static_cast<std::size_t>(
        std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1u) != 0; }));
}

/// The huge pages of the mapping holding `at`, from the kernel's account of this process's memory.
std::size_t HugeKilobytesAt(std::uintptr_t at) {
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " ", &from, &to) == 2 && line.find(' ') < 40) {
            inside = from <= at && at < to;
            continue;
        }
        std::size_t kilobytes = 0;
        if (inside && std::sscanf(line.c_str(), "AnonHugePages: %zu kB", &kilobytes) == 1) return kilobytes;
    }
    return 0;
}

TEST(AllocatorSettings, FoldingLeavesAMostlyUntouchedRangeAsSparseAsItWas) {
    // Three huge pages' worth, so that two whole ones lie within it whatever its alignment.
    const std::size_t length = 3 * HugePage;
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto first = (reinterpret_cast<std::uintptr_t>(mapped) + HugePage - 1) & ~(HugePage - 1);
    std::memset(reinterpret_cast<void*>(first), 1, HugePage);  // touched whole
    *reinterpret_cast<char*>(first + HugePage) = 1;            // one small page of 512
    bool folded = FoldIntoHugePages({first, first + 2 * HugePage}, 64 * 1024);
    // The sparse one is never filled, whether the system folds or not.
    EXPECT_EQ(ResidentPages(first + HugePage), 1u);
    EXPECT_EQ(ResidentPages(first), HugePage / 4096);
    if (folded) {
        // The touched one became a huge page, with what was written in it.
        EXPECT_GE(HugeKilobytesAt(first), HugePage / 1024);
        EXPECT_EQ(*reinterpret_cast<char*>(first + HugePage - 1), 1);
    }
    EXPECT_FALSE(FoldIntoHugePages({first + 1, first + HugePage}, 0)) << "a range off the boundaries";
    munmap(mapped, length);
}

}  // namespace
}  // namespace engine
