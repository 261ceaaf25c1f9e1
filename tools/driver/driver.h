#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/observation.h"
#include "engine/core/template.h"
#include "platform/image/bitmap.h"
#include "platform/input.h"
#include "platform/virtual/virtual_machine.h"
#include "sdk/local/ads/local_ads.h"

namespace tessory {

class App;
namespace platform {
class Window;
}

// A command that cannot be carried out. The game is as it was.
struct DriverError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct DriverOptions {
  platform::VirtualMachineOptions machine;
  platform::ScreenSize screen = platform::kDefaultScreen;
  uint64_t seed = 1;
};

using sdk::AdsMode;

// Plays the whole game without a display, through the same input path as a finger. Time is virtual,
// and the same seed and commands give the same game.
class Driver {
 public:
  static constexpr float kFrame = 1 / 60.f;

  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  // The game, or a developer scene.
  void Launch(const Template& scene = {});
  void Quit();
  // Ends the run as the system ends an app, with no quit: what no commit has written is gone.
  void Kill();
  bool IsRunning() const { return app_ != nullptr; }

  void Frame();
  void Wait(double seconds);
  // Runs frames until the condition holds; false if it does not within the limit.
  bool WaitUntil(const std::function<bool()>& condition, double limit = 30);

  // A frame each. There is one pointer, as on a device with multi-touch off: a press while it is
  // down is refused.
  void Down(PixelPoint at);
  void Move(PixelPoint at);
  void Up();
  bool IsDown() const { return isDown_; }
  void Key(int key);
  void Back() { Key(platform::kBackKey); }
  // The nth reachable button of that name.
  void Tap(std::string_view name, size_t n = 0);
  std::optional<PixelPoint> FindButton(std::string_view name, size_t n = 0) const;
  void TapAt(PixelPoint at);
  // Through the cells at a quarter of a cell a frame.
  void Drag(const std::vector<Cell>& cells);

  // Loses focus and goes to the background, where the system may end the app, until ComeBack.
  void GoToBackground();
  void ComeBack();
  void Background(double seconds);
  void SetAds(AdsMode mode);

  Observation State() const;
  platform::Bitmap Capture();
  void Shot(const std::string& file);

  platform::VirtualMachine machine;
  // Run around every frame, for timing it and for checks that must always hold.
  std::function<void()> beforeFrame, afterFrame;

 private:
  Runtime& Running() const;
  void Send(platform::InputEvent::Kind kind);
  void OpenWindow();

  platform::ScreenSize screen_;
  uint64_t seed_;
  AdsMode ads_ = AdsMode::Normal;
  PixelPoint pointer_;
  bool isDown_ = false;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<App> app_;
};

}  // namespace tessory
