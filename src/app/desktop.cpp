/*
 * Runs the game in a desktop window, from the command line to the exit code. RunProgram parses the
 * options, calls the body and turns exceptions into codes. RunInWindow builds the machine and then
 * the App on top of it, and RunFrames loops until the window is closed: events, step, draw, end of
 * frame, swap. Only then is the App told to quit, while the machine is still there for it.
 */
#include "app/desktop.h"

#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/gfx/renderer.h"
#include "platform/desktop/desktop_machine.h"
#include "platform/image/bitmap.h"
#include "platform/log.h"
#include "platform/memory.h"

namespace tessory {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr int kUsageError = 2;

platform::Bitmap LoadIcon() {
  const std::string path = platform::AssetPath("art/ui.app_icon.png");
  std::optional<platform::Bitmap> icon = platform::Bitmap::Load(path);
  if (!icon) throw FatalError(path + " is missing or damaged");
  return std::move(*icon);
}

// False once the window is closed.
bool ForwardEvents(platform::DesktopMachine& machine, Runtime& runtime) {
  for (platform::InputEvent event; machine.window.Poll(event);) {
    // Quit is not passed on here. RunInWindow sends it through App::Quit once the loop has ended.
    if (event.kind == Kind::Quit) return false;
    if (event.kind == Kind::Paused || event.kind == Kind::Resumed) {
      machine.audio.SetSuspended(event.kind == Kind::Paused);
    }
    runtime.Receive(event);
  }
  return true;
}

void RunFrames(platform::DesktopMachine& machine, Runtime& runtime) {
  for (double last = platform::MonotonicSeconds(); ForwardEvents(machine, runtime);) {
    if (machine.window.IsMinimized()) {
      machine.window.WaitWhileMinimized();
      // Restarts the clock, or the next step would cover the whole time spent minimized. The
      // continue polls events again before a frame is drawn.
      last = platform::MonotonicSeconds();
      continue;
    }
    const double now = platform::MonotonicSeconds();
    // exchange stores now in last and returns the old value: with last at 10.000 and now at
    // 10.016, the step is 0.016 s.
    runtime.Step(static_cast<float>(now - std::exchange(last, now)));
    PerRun<Renderer>().DrawFrame(machine.window.Viewport());
    runtime.EndFrame();
    machine.window.Swap();
  }
}

}  // namespace

void CommonOptions::AddTo(CLI::App& program) {
  program.add_option("--data-dir", dataFolder, "Where the player's files are kept");
  program.add_option("--config", configFile, "A JSON file laid over the shipped settings");
  program.add_option("--screen", screen, "The screen's size in pixels, as WxH")
      ->check([](const std::string& text) {
        // An empty string accepts the value, and any other is the error message.
        return platform::ParseScreenSize(text) ? "" : "expected a size such as 540x960";
      });
  program.add_flag("--verbose", verbose, "Keep logging on");
}

// Returns 0 when the body finishes, 2 for a bad command line and 1 for a FatalError. CLI::Success,
// thrown for requests such as help, derives from ParseError, so it has to be caught first.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body) {
  // A limit on the size of files then fails a write, as a full disk does, and lets play go on.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    program.parse(argc, argv);
    body();
    return 0;
  } catch (const CLI::Success& done) {
    return program.exit(done);
  } catch (const CLI::ParseError& error) {
    Log::Report("{}", error.what());
    return kUsageError;
  } catch (const FatalError& error) {
    Log::Report("{}", error.what());
    return 1;
  }
}

void RunInWindow(const CommonOptions& options, const Template& scene) {
  Log::SetEnabled(options.verbose);
  platform::ReturnLargeBlocksWhenFreed();
  // Declared before the App, so it outlives it: the App's destructor still cancels requests on the
  // machine. A screen option that does not parse falls back to the default ScreenSize.
  platform::DesktopMachine machine(
      {.dataFolder = options.dataFolder,
       .configFile = options.configFile,
       .window = {
           .title = "Tessory",
           .screen = platform::ParseScreenSize(options.screen).value_or(platform::ScreenSize{})}});
  machine.window.SetIcon(LoadIcon());
  const platform::ScreenSize screen = machine.window.Screen();
  App app(machine.AsMachine(),
          {.screenPixels = {screen.width, screen.height}, .seed = std::random_device()()}, scene);
  RunFrames(machine, app.runtime());
  app.Quit();
}

}  // namespace tessory
