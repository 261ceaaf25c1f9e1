// Linked into every program of a sanitizer build.

// The GL driver keeps a few tables for good. Unloading it would make them look like leaks of ours.
extern "C" int dlclose(void*) { return 0; }

// Following the thread-local blocks of libraries loaded late, the leak check guesses a block's
// extent from the allocator's own bookkeeping when the block begins 16 bytes into a page, and then
// crashes reading it. Such blocks are allocated by the loader, which the check counts as reachable
// and reads all the same.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
