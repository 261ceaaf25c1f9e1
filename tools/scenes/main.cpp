/*
 * Reads the scene's name from the command line, "Kit" by default, and opens that scene in a
 * window.
 */
#include <CLI/CLI.hpp>

#include "app/desktop.h"
#include "scenes/developer_scenes.h"

int main(int argc, char** argv) {
  using namespace tessory;
  CLI::App program("Opens one of Tessory's developer scenes.");
  CommonOptions options;
  options.AddTo(program);
  std::string name = "Kit";
  // Unknown names are refused here, before any lookup.
  program.add_option("scene", name, "The scene")->check(CLI::IsMember(DeveloperSceneNames()));
  return RunProgram(program, argc, argv, [&] { RunInWindow(options, FindDeveloperScene(name)); });
}
