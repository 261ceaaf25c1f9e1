#pragma once

#include <memory>
#include <string>

#include "platform/input.h"
#include "platform/screen.h"

namespace tessory::platform {

struct Bitmap;

struct WindowOptions {
  std::string title;
  // Left empty, 9:16 at a size that fits the display.
  ScreenSize screen;
  // Only a GL context, which needs no display.
  bool offscreen = false;
};

// A resizable window with a current OpenGL ES 3 context, showing a screen of fixed size.
class Window {
 public:
  // A FatalError when there is no display or no GL.
  explicit Window(const WindowOptions& options);
  ~Window();

  ScreenSize Screen() const;
  // Where in the default framebuffer to draw the screen; the rest is letterbox.
  PixelRect Viewport() const;

  // Takes the next event, if there is one. Minimising gives FocusLost and Paused; coming back gives
  // Resumed and FocusGained.
  bool Poll(InputEvent& event);
  // Shows the frame, then sleeps for whatever vsync has left of it.
  void Swap();

  bool IsMinimized() const;
  // Sleeps while the window is minimised and has no event to give.
  void WaitWhileMinimized();
  void Minimize();
  void SetIcon(const Bitmap& icon);
  float Dpi() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessory::platform
