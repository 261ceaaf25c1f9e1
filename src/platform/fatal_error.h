#pragma once

#include <stdexcept>

namespace tessory {

// The program cannot go on. `what()` is the one line the user sees before a non-zero exit.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tessory
