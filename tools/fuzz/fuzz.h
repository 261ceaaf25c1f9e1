#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <tuple>

// A crash is the fuzzer's signal, so a broken promise becomes one.
#define FUZZ_CHECK(condition) \
  ((condition) ? void() : (std::fputs("Does not hold: " #condition "\n", stderr), std::abort()))

namespace tessory {

// Each target defines this. It runs inside an empty run, which all inputs share.
void Fuzz(std::string_view input);

// Removes the first line from `input`, for a target that needs several texts.
inline std::string_view TakeLine(std::string_view& input) {
  const std::string_view line = input.substr(0, input.find('\n'));
  input.remove_prefix(std::min(line.size() + 1, input.size()));
  return line;
}

}  // namespace tessory
