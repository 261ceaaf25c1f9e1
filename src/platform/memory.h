#pragma once

namespace tessory::platform {

// Has the memory of pictures and other large blocks go back to the system as soon as it is freed.
// Left alone, the allocator keeps tens of megabytes of it. Call it at the start of a program.
void ReturnLargeBlocksWhenFreed();

}  // namespace tessory::platform
