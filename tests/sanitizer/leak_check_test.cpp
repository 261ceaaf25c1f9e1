// The leak check of a sanitizer build stops every thread and reads what each holds, including the
// thread-local blocks of libraries loaded late, as the GL driver is. It guessed a block's extent
// from the 16 bytes before it when it began that far into a page; those bytes are the allocator's
// own bookkeeping, and reading them as an address crashed the check as a program quit.

#include <cstdint>
#include <future>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kGuessedOffset = 16;
constexpr int kMostThreads = 5000;

TEST(LeakCheckTest, ReadsAThreadLocalBlockThatBeginsWhereItsExtentWasGuessed) {
  void* module = dlopen(TESSORY_LATE_MODULE, RTLD_NOW);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto blockOfThisThread = reinterpret_cast<void** (*)()>(dlsym(module, "BlockOfThisThread"));
  ASSERT_NE(blockOfThisThread, nullptr);

  // Each new thread has its block allocated anew, a little further on. What the block holds is
  // reachable only through it.
  for (int thread = 0; thread < kMostThreads; ++thread) {
    std::promise<std::uintptr_t> placed;
    std::promise<void> checked;
    const std::jthread holder([&] {
      void** block = blockOfThisThread();
      block[1] = new int(thread);
      placed.set_value(reinterpret_cast<std::uintptr_t>(block));
      checked.get_future().wait();
      delete static_cast<int*>(block[1]);
    });
    const bool guessed = placed.get_future().get() % kPage == kGuessedOffset;
    if (guessed) {
      EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }
    checked.set_value();
    if (guessed) return;
  }
  FAIL() << "No block began " << kGuessedOffset << " bytes into a page";
}

}  // namespace
