#pragma once

#include <functional>
#include <string>

#include "engine/core/template.h"

namespace CLI {
class App;
}

namespace tessory {

// The options that every one of our programs takes.
struct CommonOptions {
  void AddTo(CLI::App& program);

  std::string dataFolder;
  std::string configFile;
  std::string screen;
  bool verbose = false;
};

// Parses the command line and runs `body`. Any failure is one line on standard error and a non-zero
// result.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body);

// Plays in a window until it is closed: the game, or the given developer scene.
void RunInWindow(const CommonOptions& options, const Template& scene = {});

}  // namespace tessory
