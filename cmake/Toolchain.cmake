set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(TESSORY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TESSORY_FUZZ "Instrument for libFuzzer, which needs clang" OFF)

# Designated initialisers are how options are passed, so leaving fields out is intended.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# When it optimises harder or instruments, g++ 12 raises these inside the standard library.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND (TESSORY_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-O[23]"
                                           OR CMAKE_BUILD_TYPE MATCHES Rel))
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                      -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(TESSORY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined -rdynamic)
  add_library(sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_support.cpp)
  # The sound baker links it too, and has no sanitizers.
  target_compile_options(sanitizer_support PRIVATE -fno-sanitize=all)
  link_libraries(sanitizer_support)
endif()

if(TESSORY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache; the rest lets it take precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
