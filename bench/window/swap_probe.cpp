// Preloaded into an unchanged program, it prints a line as each frame is shown: the time, and the
// processor time that all its threads have used.
#include <cstdio>
#include <ctime>

#include <dlfcn.h>

static double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, __func__));
  swap(window);
  std::printf("%f %f\n", Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_PROCESS_CPUTIME_ID));
  std::fflush(stdout);
}
