#pragma once

#include <cstdint>

namespace tessory {

// How often this thread has called operator new.
int64_t AllocationCount();

}  // namespace tessory
