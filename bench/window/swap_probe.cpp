// Preloaded into an unchanged program, it prints the time at which each frame is shown.
#include <cstdio>
#include <ctime>

#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, __func__));
  swap(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%ld.%09ld\n", now.tv_sec, now.tv_nsec);
  std::fflush(stdout);
}
