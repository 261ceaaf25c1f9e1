#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/fatal_error.h"

namespace tessory {

// The process's log, on standard error. While it is off, a call formats and allocates nothing.
class Log {
 public:
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }
  // A line that the user must see, even while the log is off.
  template <class... Args>
  static void Report(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Report, format, fmt::make_format_args(args...));
  }

 private:
  enum class Level { Info, Warn, Error, Report };
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

// For tests: switches the log on and, while it lives, collects the lines in place of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // How many lines hold `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

 private:
  std::vector<std::string> lines_;
  bool wasEnabled_;
};

}  // namespace tessory
