#include "platform/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tessory {
namespace {

// Reports are the only lines of this level, so they pass while the log is off.
constexpr auto kReportLevel = spdlog::level::critical;

// Prints to standard error, or collects the lines while a LogCapture lives.
class Output final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  Output() {
    details_.set_pattern("%T.%e %l: %v");
    reports_.set_pattern("%n: %v");
  }

  void CaptureInto(std::vector<std::string>* lines) {
    const std::lock_guard lock(mutex_);
    captured_ = lines;
  }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (captured_) {
      captured_->emplace_back(message.payload.data(), message.payload.size());
    } else {
      (message.level == kReportLevel ? reports_ : details_).log(message);
    }
  }
  void flush_() override {}

  spdlog::sinks::stderr_sink_st details_;
  spdlog::sinks::stderr_sink_st reports_;
  std::vector<std::string>* captured_ = nullptr;
};

// Standard error belongs to the process, not to a run, and so does its logger.
spdlog::logger& Logger() {
  static spdlog::logger logger("tessory", std::make_shared<Output>());
  return logger;
}

Output& LoggerOutput() { return static_cast<Output&>(*Logger().sinks().front()); }

}  // namespace

void Log::SetEnabled(bool enabled) {
  Logger().set_level(enabled ? spdlog::level::info : kReportLevel);
}

bool Log::IsEnabled() { return Logger().should_log(spdlog::level::info); }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err, kReportLevel};
  const auto severity = kLevels[static_cast<int>(level)];
  if (!Logger().should_log(severity)) return;
  const std::string line = fmt::vformat(format, args);
  Logger().log(severity, spdlog::string_view_t(line));
}

LogCapture::LogCapture() : wasEnabled_(Log::IsEnabled()) {
  LoggerOutput().CaptureInto(&lines_);
  Log::SetEnabled(true);
}

LogCapture::~LogCapture() {
  Log::SetEnabled(wasEnabled_);
  LoggerOutput().CaptureInto(nullptr);
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const auto& line) {
    return line.find(text) != std::string::npos;
  }));
}

}  // namespace tessory
