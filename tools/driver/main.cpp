/*
 * Reads commands from standard input, one a line, and runs them in turn on a single Driver, so
 * each command finds the game as the last one left it. main registers the options and hands Drive
 * to RunProgram as a callback that captures them by reference.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/desktop.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "platform/log.h"

namespace tessory {
namespace {

void Drive(const CommonOptions& common, uint64_t seed, const std::string& now) {
  Log::SetEnabled(common.verbose);
  const auto start = DateTime::FromIso(now);
  // Thrown before the Driver exists, so with a malformed time no command is read.
  if (!start) throw FatalError("--now: expected a time such as 2026-03-10T12:00:00");
  Driver driver(
      {.machine = {common.dataFolder, common.configFile, *start},
       .screen = platform::ParseScreenSize(common.screen).value_or(platform::kDefaultScreen),
       .seed = seed});
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines, including a lone carriage return, get no reply. std::endl flushes, so a program
    // on a pipe sees each answer at once.
    if (line.find_first_not_of(" \t\r") != line.npos)
      std::cout << Execute(driver, line) << std::endl;
  }
}

}  // namespace
}  // namespace tessory

int main(int argc, char** argv) {
  CLI::App program("Plays Tessory without a display: a command a line in, a line of JSON out.");
  tessory::CommonOptions common;
  common.AddTo(program);
  uint64_t seed = 1;
  std::string now = "2026-03-10T12:00:00";
  program.add_option("--seed", seed, "The random seed");
  program.add_option("--now", now, "The device's local time at the start");
  return tessory::RunProgram(program, argc, argv, [&] { tessory::Drive(common, seed, now); });
}
