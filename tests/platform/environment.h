#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tessory {

// Sets an environment variable, or unsets it for null, until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

 private:
  void Set(const char* value) {
    value ? setenv(name_, value, 1) : unsetenv(name_);
    tzset();
  }

  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace tessory
