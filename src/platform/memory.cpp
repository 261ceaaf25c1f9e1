#include "platform/memory.h"

#include <malloc.h>

namespace tessory::platform {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Above what a frame's vertices take, which would otherwise be mapped anew in every frame.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

}  // namespace tessory::platform
