#include "engine/host/allocator_settings.h"

#include <algorithm>
#include <array>

#include "engine/tasks/worker_pool.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;

#if defined(__linux__)
// The kernel's advice to collapse a range into huge pages at once (Linux 6.1); the C library's headers
// of Debian 12 predate it.
#if defined(MADV_COLLAPSE)
constexpr int CollapseAdvice = MADV_COLLAPSE;
#else
constexpr int CollapseAdvice = 25;
#endif
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
/// Where the heap began: read before main allocates much (static initialisation has, a little).
const std::uintptr_t heapStart = reinterpret_cast<std::uintptr_t>(sbrk(0));
#endif

}  // namespace

void FixLargeAllocationThreshold(std::size_t threshold) {
#if defined(__GLIBC__)
    // Setting the threshold at all turns off glibc's raising of it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(threshold));
#else
    (void)threshold;
#endif
}

MemoryRange MainHeapPages() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    void* top = sbrk(0);
    if (top == reinterpret_cast<void*>(-1) || heapStart == static_cast<std::uintptr_t>(-1)) return {};
    // The pages that straddle either end are left out: the first may share its 2 MiB with what lies
    // below the heap, the last is where the heap grows and shrinks.
    MemoryRange range{(heapStart + HugePage - 1) & ~(HugePage - 1),
                      reinterpret_cast<std::uintptr_t>(top) & ~(HugePage - 1)};
    return range.Empty() ? MemoryRange{} : range;
#else
    return {};
#endif
}

bool FoldIntoHugePages(MemoryRange range, std::size_t maxFilled) {
#if defined(__linux__)
    if (range.Empty() || range.begin % HugePage != 0 || range.end % HugePage != 0) return false;
    constexpr std::size_t SmallPages = HugePage / 4096;
    std::array<unsigned char, SmallPages> resident{};
    bool folded = false;
    for (std::uintptr_t at = range.begin; at < range.end; at += HugePage) {
        auto* page = reinterpret_cast<void*>(at);
        // A huge page is resident whole: folding fills the small pages never touched (a vector's
        // reserve, say) with zeros, so only pages that lack at most `maxFilled` of them are folded.
        if (mincore(page, HugePage, resident.data()) != 0) continue;
        auto missing = static_cast<std::size_t>(
            std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1u) == 0; }));
        if (missing * 4096 > maxFilled) continue;
        folded = madvise(page, HugePage, CollapseAdvice) == 0 || folded;
    }
    return folded;
#else
    (void)range;
    (void)maxFilled;
    return false;
#endif
}

HeapFolder::HeapFolder() : worker(std::make_unique<WorkerPool>(1)) {}

HeapFolder::~HeapFolder() = default;

void HeapFolder::Fold() {
    MemoryRange range = MainHeapPages();
    if (range.Empty()) return;
    (void)worker->Run([range] { return FoldIntoHugePages(range); });
}

}  // namespace engine
