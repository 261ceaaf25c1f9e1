/*
 * Runs the game frame by frame on a virtual machine that the driver owns. Launch creates the app
 * and Quit or Kill destroys it, while the machine, the window and the ads mode stay for the next
 * launch. Touches and keys send an input event and then run a frame, so the game has handled them
 * when the call returns. Calls that need a game go through Running, which throws if there is none.
 */
#include "driver/driver.h"

#include <thread>

#include <fmt/core.h>

#include "app/app.h"
#include "engine/gfx/renderer.h"
#include "platform/desktop/window.h"

namespace tessory {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr double kExactFrame = 1 / 60.0;
constexpr float kDragStepsPerCell = 4;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : machine(options.machine), screen_(options.screen), seed_(options.seed) {}

Driver::~Driver() {
  // Quit throws when nothing is running, which a destructor must not do.
  if (IsRunning()) Quit();
}

void Driver::Launch(const Template& scene) {
  if (IsRunning()) throw DriverError("the game is already running");
  // The seed goes up by one with each launch, so games differ from one another but the whole
  // series can be repeated from the first seed.
  app_ = std::make_unique<App>(machine.AsMachine(),
                               RuntimeOptions{.screenPixels = {screen_.width, screen_.height},
                                              .seed = seed_++,
                                              .acquireGraphics = [this] { OpenWindow(); }},
                               scene);
  // A mode chosen before the launch was only remembered, and takes effect here.
  SetAds(ads_);
}

void Driver::Quit() {
  Running();
  app_->Quit();
  app_.reset();
  // A finger left down at the end would make the first Down of the next game throw.
  isDown_ = false;
}

// Ends the game without App::Quit. The app goes before the preferences are reopened, so it is not
// there to use them meanwhile.
void Driver::Kill() {
  Running();
  app_.reset();
  machine.prefs.Reopen();
  isDown_ = false;
}

void Driver::Frame() {
  Runtime& runtime = Running();
  // A server lives in real time, so frames keep its pace while it is being asked.
  if (machine.http.IsBusy())
    std::this_thread::sleep_for(std::chrono::duration<double>(kExactFrame));
  // The clock moves before the hook and the step, so both see the time of the new frame.
  machine.clock.Advance(kExactFrame);
  if (beforeFrame) beforeFrame();
  runtime.Step(kFrame);
  runtime.EndFrame();
  if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
  Running();
  // Rounded to the nearest frame: 0.25 seconds are 15 frames, and 0.005 seconds are none.
  for (auto frames = std::llround(seconds / kExactFrame); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before any frame, so one that already holds costs no time. With a
  // limit of 0 it is tested once.
  for (double waited = 0; !condition(); waited += kExactFrame) {
    if (waited >= limit) return false;
    Frame();
  }
  return true;
}

void Driver::Down(PixelPoint at) {
  Running();
  if (isDown_) throw DriverError("already down");
  isDown_ = true;
  pointer_ = at;
  Send(Kind::PointerDown);
  Frame();
}

void Driver::Move(PixelPoint at) {
  pointer_ = at;
  Send(Kind::PointerMove);
  Frame();
}

// Lifts where the last Down or Move left the pointer, since Send puts that position into its
// events.
void Driver::Up() {
  Send(Kind::PointerUp);
  isDown_ = false;
  Frame();
}

void Driver::Key(int key) {
  Running().Receive({.kind = Kind::Key, .key = key});
  Frame();
}

void Driver::Tap(std::string_view name, size_t n) {
  const auto at = FindButton(name, n);
  if (!at) throw DriverError(fmt::format("no button {} {} can be reached", name, n));
  TapAt(*at);
}

std::optional<PixelPoint> Driver::FindButton(std::string_view name, size_t n) const {
  for (const auto& button : Running().pointer().Tappables()) {
    // n goes down only on a matching name, so 1 finds the second button of that name.
    if (button.name == name && n-- == 0) return button.at;
  }
  return std::nullopt;
}

void Driver::TapAt(PixelPoint at) {
  Down(at);
  Up();
}

void Driver::Drag(const std::vector<Cell>& cells) {
  Running();
  // Checked before the finger goes down, so a refused drag leaves nothing pressed.
  if (cells.empty()) throw DriverError("a drag needs a cell");
  Down(PixelOf(cells.front()));
  for (size_t i = 1; i < cells.size(); ++i) {
    const Cell step = cells[i] - cells[i - 1];
    // A step to the next cell takes 4 frames and a diagonal one 6, from 1.41 * 4 = 5.66 rounded
    // up. A repeated cell takes none, so the division below never meets a zero.
    const float frames = std::ceil(Length({step.row, step.col}) * kDragStepsPerCell);
    const PixelPoint from = PixelOf(cells[i - 1]), to = PixelOf(cells[i]);
    for (float frame = 1; frame <= frames; ++frame) {
      // The last frame has a ratio of 1 and lands on the centre of the cell.
      Move({Lerp(from.x, to.x, frame / frames), Lerp(from.y, to.y, frame / frames)});
    }
  }
  Up();
}

void Driver::GoToBackground() {
  Send(Kind::FocusLost);
  Send(Kind::Paused);
}

// The events mirror those of GoToBackground in reverse, with focus coming back last.
void Driver::ComeBack() {
  Send(Kind::Resumed);
  Send(Kind::FocusGained);
}

void Driver::Background(double seconds) {
  GoToBackground();
  // The time passes in one jump with no frame run, so the game meets it only after coming back.
  machine.clock.Advance(seconds);
  ComeBack();
}

void Driver::SetAds(AdsMode mode) {
  ads_ = mode;
  if (IsRunning()) sdk::SetLocalAdsMode(mode);
}

Observation Driver::State() const {
  Running();
  return Observe();
}

platform::Bitmap Driver::Capture() {
  Running();
  return PerRun<Renderer>().Capture();
}

void Driver::Shot(const std::string& file) {
  if (const auto saved = Capture().SavePng(file); !saved) throw DriverError(saved.error);
}

Runtime& Driver::Running() const {
  if (!app_) throw DriverError("the game is not running");
  return app_->runtime();
}

void Driver::Send(Kind kind) {
  Running().Receive({.kind = kind, .x = pointer_.x, .y = pointer_.y});
}

// Does nothing if a window exists, so later launches draw into the one that the first made.
void Driver::OpenWindow() {
  if (window_) return;
  window_ = std::make_unique<platform::Window>(
      platform::WindowOptions{.screen = screen_, .offscreen = true});
}

}  // namespace tessory
