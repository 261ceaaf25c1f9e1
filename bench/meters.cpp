/*
 * Reads a thread's costs from the system and the process's memory from the allocator and /proc,
 * and counts allocations by replacing the global operator new.
 */
#include "meters.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tessory {
namespace {

constexpr double kMegabyte = 1 << 20;

thread_local int64_t allocations = 0;

}  // namespace

int64_t AllocationCount() { return allocations; }

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

int64_t WaitCount() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

double HeapMegabytes() {
  const auto heap = mallinfo2();
  // Blocks in use within the heap, plus the large ones that malloc maps on their own.
  return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

double ResidentMegabytes() {
  int64_t mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / kMegabyte;
}

}  // namespace tessory

// Applies to the whole program, and to new[] too, which calls it by default. A size of 0 asks for
// 1 byte, as new may not return null.
void* operator new(size_t size) {
  ++tessory::allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
