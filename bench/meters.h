#pragma once

#include <cstdint>

namespace tessory {

// How often this thread has called operator new.
int64_t AllocationCount();
// The processor time of this thread, which other work on the machine does not add to.
double ThreadSeconds();
// How often this thread has had to wait, as for the disk.
int64_t WaitCount();
double HeapMegabytes();
double ResidentMegabytes();

}  // namespace tessory
