// Linked into every program of a sanitizer build.

// The GL driver keeps a few tables for good. Unloading it would make them look like leaks of ours.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
