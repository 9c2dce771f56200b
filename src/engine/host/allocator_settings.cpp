#include "engine/host/allocator_settings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void FixLargeAllocationThreshold(std::size_t threshold) {
#if defined(__GLIBC__)
    // Setting the threshold at all turns off glibc's raising of it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(threshold));
#else
    (void)threshold;
#endif
}

}  // namespace engine
