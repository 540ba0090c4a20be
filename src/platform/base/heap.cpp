#include "platform/base/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace geo {
namespace {

#if defined(__GLIBC__)
// Blocks of 8 MiB and up (a 2048 x 1024 picture and larger) get pages of their own, which go
// back to the system when freed. Left alone, the allocator raises this bound to the largest
// block freed so far, and a scene's decoded pictures then stay in the heap as holes.
constexpr int kOwnPagesFrom = 8 << 20;
const bool kLargeBlocksApart = mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom) != 0;
#endif

}  // namespace

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  (void)kLargeBlocksApart;
  malloc_trim(0);
#endif
}

}  // namespace geo
