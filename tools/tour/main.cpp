/*
 * Plays to the chosen stops and saves a picture of each, or a series of pictures around the
 * arrival. Every stop gets a new driver, so nothing carries over from one to the next. Filming
 * takes two runs: the first counts the frames up to the arrival, and the second repeats the route
 * while taking pictures. Stops that fail are gathered and reported together at the end.
 */
#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/desktop.h"
#include "driver/driver.h"
#include "platform/log.h"
#include "tour/tour.h"

namespace tessory {
namespace {

constexpr int kFilmFrames = 16;

// An empty list of stops means all of them, and without film each stop gets a single picture.
struct Options {
  std::string folder;
  std::pair<int, int> screen{platform::kDefaultScreen.width, platform::kDefaultScreen.height};
  std::vector<std::string> only;
  // Seconds before and after the arrival.
  std::optional<std::pair<double, double>> film;
};

// Runs are repeatable, so a second one can start filming before it arrives.
void Film(const TourStop& stop, Driver& driver, int arrival, const Options& options) {
  const auto [before, after] = *options.film;
  const int first = arrival - static_cast<int>(before / Driver::kFrame);
  // A span of 96 frames gives a step of 6. Spans under 16 frames use a step of 1, so the film runs
  // on past its end.
  const int step = std::max(1, static_cast<int>((before + after) / Driver::kFrame / kFilmFrames));
  int frame = 0, taken = 0;
  driver.afterFrame = [&] {
    if (++frame < first + taken * step || taken == kFilmFrames) return;
    driver.Shot(fmt::format("{}/{}.{:02}.png", options.folder, stop.name, taken++));
  };
  stop.Reach(driver);
  // The route ends at the arrival; the game then runs on until the last pictures are taken.
  driver.WaitUntil([&] { return taken == kFilmFrames; });
}

void Visit(const TourStop& stop, size_t number, const Options& options) {
  const DriverOptions device{.screen = {options.screen.first, options.screen.second}};
  int frames = 0;
  std::optional<Driver> driver(device);
  driver->afterFrame = [&] { ++frames; };
  stop.Reach(*driver);
  if (options.film) return Film(stop, driver.emplace(device), frames, options);
  driver->Shot(fmt::format("{}/{:02}_{}.png", options.folder, number, stop.name));
}

void VisitAll(const Options& options) {
  Log::SetEnabled(false);
  size_t number = 0;
  std::string missed;
  for (const TourStop& stop : TourStops()) {
    // Counted before the filter, so a stop keeps its number when only some are visited.
    ++number;
    const auto names = [&](const std::string& start) { return stop.name.starts_with(start); };
    if (!options.only.empty() && std::ranges::none_of(options.only, names)) continue;
    try {
      Visit(stop, number, options);
    } catch (const DriverError& error) {
      missed += fmt::format("\n  {}: {}", stop.name, error.what());
    }
  }
  if (!missed.empty()) throw FatalError("Stops were missed:" + missed);
}

}  // namespace
}  // namespace tessory

int main(int argc, char** argv) {
  CLI::App program("Plays to every screen, popup and overlay of Tessory, and takes its picture.");
  tessory::Options options;
  program.add_option("--out", options.folder, "The folder for the pictures")
      ->required()
      ->check(CLI::ExistingDirectory);
  program.add_option("--screen", options.screen, "WxH, in pixels")->delimiter('x');
  program.add_option("--film", options.film,
                     "Take a series, from so many seconds before the stop to so many after it");
  program.add_option("stops", options.only, "Only the stops whose names start so");
  return tessory::RunProgram(program, argc, argv, [&] { tessory::VisitAll(options); });
}
