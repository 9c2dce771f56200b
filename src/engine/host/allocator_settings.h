#pragma once

#include <cstddef>

namespace engine {

/// Has the C library serve every allocation of at least `threshold` bytes (usually 256 KiB) from a
/// mapping of its own, handed back to the system when it is freed. Left alone, glibc raises that
/// threshold to the size of the largest such block freed so far; from then on picture-sized buffers
/// (megabytes each, decoded on one thread and freed on another) come from the heaps, whose pages stay
/// resident, so the process grows by a picture now and then from one level load to the next.
///
/// Process-wide: each program calls it once at the top of main, before any thread starts. Does
/// nothing on other C libraries.
void FixLargeAllocationThreshold(std::size_t threshold = 256 * 1024);

}  // namespace engine
