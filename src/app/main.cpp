/*
 * Binds the common options to the command line; the body reads them by reference, after RunProgram
 * has parsed the arguments.
 */
#include <CLI/CLI.hpp>

#include "app/desktop.h"

int main(int argc, char** argv) {
  CLI::App program("Tessory: drag numbered blocks together before the rows reach the top.");
  program.set_version_flag("--version", TESSORY_VERSION);
  tessory::CommonOptions options;
  options.AddTo(program);
  return tessory::RunProgram(program, argc, argv, [&] { tessory::RunInWindow(options); });
}
