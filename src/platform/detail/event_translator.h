#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/screen.h"

union SDL_Event;

namespace tessory::platform {

// Turns a desktop's events into a phone's: the mouse is the finger, minimising is the background.
class EventTranslator {
 public:
  explicit EventTranslator(ScreenSize screen);

  // `window` is the window's size, in the units of its mouse positions.
  void Feed(const SDL_Event& event, ScreenSize window);
  bool Take(InputEvent& event);
  bool HasEvents() const { return !queue_.empty(); }
  bool IsMinimized() const { return minimized_; }

 private:
  void FeedWindowEvent(int change);
  void MovePointer(int x, int y, ScreenSize window);
  void SetPressed(bool pressed);
  void SetFocused(bool focused);
  void SetMinimized(bool minimized);
  InputEvent& Push(InputEvent::Kind kind);

  ScreenSize screen_;
  std::vector<InputEvent> queue_;
  float x_ = 0;
  float y_ = 0;
  bool pressed_ = false;
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace tessory::platform
