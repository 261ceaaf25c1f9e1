/*
 * Runs the monkey once for each seed in a row and reports each result on a line of its own. RunOne
 * prints a failure's trail and may save a picture, while RunAll adds up the taps and the failures.
 * A failed run does not stop the ones after it; the error comes once all have ended.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/desktop.h"
#include "monkey/monkey.h"
#include "platform/log.h"

namespace tessory {
namespace {

// The alarm ends the process if these frames take that long in real time.
constexpr unsigned kFramesPerAlarm = 256;
// 256 frames are about 4.3 seconds of game time, so only a run far slower than real time, or a
// stuck one, reaches this.
constexpr unsigned kHangSeconds = 60;

struct Options {
  uint64_t firstSeed = 1;
  int runs = 1;
  double minutes = 20;
  std::string shotFolder;
  bool listTaps = false;
  bool verbose = false;
};

bool RunOne(const Options& options, uint64_t seed, std::map<std::string, int>& taps) {
  // Before it runs, so that a crash can be told by its seed.
  fmt::print("seed {}: ", seed);
  // The line has no newline yet, and a crash or the alarm would lose what is still buffered.
  std::fflush(stdout);
  Monkey monkey(seed);
  monkey.onFrame = [frames = 0u]() mutable {
    // The first frame sets the alarm and each 256th after it sets it anew, which replaces the one
    // pending. Frames that stop coming let it go off.
    if (frames++ % kFramesPerAlarm == 0) alarm(kHangSeconds);
  };
  const std::string failure = monkey.Run(options.minutes * 60);
  // Added before the result is looked at, so failed runs count in the list too.
  for (const auto& [name, count] : monkey.Taps()) taps[name] += count;
  fmt::print("{}\n", failure.empty() ? "clean" : failure);
  if (failure.empty()) return true;
  for (const std::string& line : monkey.Trail()) fmt::print("  {}\n", line);
  if (!options.shotFolder.empty())
    monkey.driver().Shot(fmt::format("{}/monkey_{}.png", options.shotFolder, seed));
  std::fflush(stdout);
  return false;
}

void RunAll(const Options& options) {
  Log::SetEnabled(options.verbose);
  std::map<std::string, int> taps;
  int failed = 0;
  for (int run = 0; run < options.runs; ++run)
    failed += !RunOne(options, options.firstSeed + run, taps);
  if (options.listTaps) {
    for (const auto& [name, count] : taps) fmt::print("{:7} {}\n", count, name);
  }
  // Thrown after the taps are listed, so that the list appears even when runs failed.
  if (failed > 0) throw FatalError(fmt::format("{} of {} runs failed", failed, options.runs));
}

}  // namespace
}  // namespace tessory

int main(int argc, char** argv) {
  CLI::App program("Plays Tessory at random, and fails on whatever traps or robs a player.");
  tessory::Options options;
  program.add_option("--seed", options.firstSeed, "The first run's seed");
  program.add_option("--runs", options.runs, "How many runs, each with the next seed");
  program.add_option("--minutes", options.minutes, "The game time of each run");
  program.add_option("--shots", options.shotFolder, "A folder for a picture of each failure");
  program.add_flag("--taps", options.listTaps, "List how often each button was tapped");
  program.add_flag("--verbose", options.verbose, "Log every action, among the game's own lines");
  return tessory::RunProgram(program, argc, argv, [&] { tessory::RunAll(options); });
}
