#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

/// Has the C library serve every allocation of at least `threshold` bytes (usually 256 KiB) from a
/// mapping of its own, handed back to the system when it is freed. Left alone, glibc raises that
/// threshold to the size of the largest such block freed so far; from then on picture-sized buffers
/// (megabytes each, decoded on one thread and freed on another) come from the heaps, whose pages stay
/// resident, so the process grows by a picture now and then from one level load to the next.
///
/// Process-wide: each program calls it once at the top of main, before any thread starts. Does
/// nothing on other C libraries.
void FixLargeAllocationThreshold(std::size_t threshold = std::size_t{256} << 10);

/// The addresses from `begin` up to `end`, both on 2 MiB boundaries.
struct MemoryRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    [[nodiscard]] bool Empty() const { return end <= begin; }
};

/// The whole 2 MiB pages of the main heap as it stands: where the main thread's small allocations
/// live (a scene's objects and components, their tweens, routines and physics bodies). Empty on
/// other C libraries and under the address sanitizer, whose allocator has no such heap.
MemoryRange MainHeapPages();

/// Moves the range's pages into huge pages now, 2 MiB at a time, so that walking a large scene takes
/// one entry of the processor's address cache per 2 MiB rather than per 4 KiB. A huge page is resident
/// whole, so one is made only where it adds at most `maxFilled` bytes of pages never touched. Takes a
/// few milliseconds for tens of megabytes and may run on any thread. False where none was made: before
/// Linux 6.1, where the system refuses, or where every 2 MiB has more untouched.
bool FoldIntoHugePages(MemoryRange range, std::size_t maxFilled = std::size_t{1} << 20);

class WorkerPool;

/// Folds the main heap into huge pages off the main thread, each time it is asked: after a scene is
/// built, most of what its frames walk has just been allocated there.
class HeapFolder {
public:
    HeapFolder();
    ~HeapFolder();
    HeapFolder(const HeapFolder&) = delete;
    HeapFolder& operator=(const HeapFolder&) = delete;

    /// Takes the heap's extent now (on the main thread, which grows it) and folds it on the worker.
    void Fold();

private:
    std::unique_ptr<WorkerPool> worker;
};

}  // namespace engine
