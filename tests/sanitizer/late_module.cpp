// Loaded once the program runs, so that each thread's block of it is allocated on the heap.

__thread void* block[3];

extern "C" void** BlockOfThisThread() { return block; }
