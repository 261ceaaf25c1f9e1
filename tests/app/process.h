#pragma once

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace tessory {

// A shell command that runs beside the test. Both of its outputs are read as lines.
class Process {
 public:
  explicit Process(const std::string& command)
      : output_(popen(("echo $$; exec 2>&1; exec timeout 120 " + command).c_str(), "re")) {
    ReadLine();
    pid_ = std::stoi(lines.at(0));
    lines.clear();
  }
  ~Process() { Stop(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // False if it ends first.
  bool WaitForLine(std::string_view text) {
    while (ReadLine()) {
      if (lines.back().find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The exit status; above 128 after a signal.
  int Wait() {
    if (!output_) return status_;
    while (ReadLine()) {
    }
    const int ending = pclose(std::exchange(output_, nullptr));
    status_ = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
    return status_;
  }

  // The game takes this as it takes the closing of its window.
  int Stop() {
    if (output_) kill(pid_, SIGTERM);
    return Wait();
  }

  std::vector<std::string> lines;

 private:
  bool ReadLine() {
    std::string line;
    int c = 0;
    while ((c = std::fgetc(output_)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF && line.empty()) return false;
    lines.push_back(line);
    return true;
  }

  std::FILE* output_;
  pid_t pid_ = 0;
  int status_ = 0;
};

}  // namespace tessory
