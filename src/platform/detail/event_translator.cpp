/*
 * Feed turns each SDL event into any number of queued input events, and Take hands them out in
 * order. Pressed, focused and minimised are kept as state, and their setters queue something only
 * on a change, so repeated window events do no harm. One setter calls another where a change
 * implies a second, which fixes the order in which the game sees them.
 */
#include "platform/detail/event_translator.h"

#include <utility>

#include <SDL_events.h>

namespace tessory::platform {
namespace {

using Kind = InputEvent::Kind;

constexpr size_t kUsualBurst = 8;
constexpr int kLastAscii = 127;

// Gives 0 for a key to ignore. SDL numbers keys without a character far above ASCII, the back key
// among them, so that one is tested first.
int ToKey(SDL_Keycode code) {
  if (code == SDLK_AC_BACK) return kBackKey;
  return code <= kLastAscii ? code : 0;
}

}  // namespace

EventTranslator::EventTranslator(ScreenSize screen) : screen_(screen) {
  queue_.reserve(kUsualBurst);
}

void EventTranslator::Feed(const SDL_Event& event, ScreenSize window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      MovePointer(event.button.x, event.button.y, window);
      // A release counts even over the letterbox, or a drag that ends there would stay pressed.
      if (event.type == SDL_MOUSEBUTTONUP) {
        SetPressed(false);
      } else if (x_ >= 0 && y_ >= 0 && x_ < screen_.width && y_ < screen_.height) {
        // Focus comes first, because a change of focus lifts the pointer and would undo the press.
        SetFocused(true);
        SetPressed(true);
      }
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y, window);
      if (pressed_) Push(Kind::PointerMove);  // A finger does not hover.
      break;
    case SDL_KEYDOWN:
      if (const int key = ToKey(event.key.keysym.sym); key != 0 && !event.key.repeat) {
        Push(Kind::Key).key = key;
      }
      break;
    case SDL_TEXTINPUT: Push(Kind::Text).text = event.text.text; break;
    case SDL_WINDOWEVENT: FeedWindowEvent(event.window.event); break;
    case SDL_QUIT: Push(Kind::Quit); break;
    default: break;
  }
}

bool EventTranslator::Take(InputEvent& event) {
  if (queue_.empty()) return false;
  event = std::move(queue_.front());
  queue_.erase(queue_.begin());
  return true;
}

void EventTranslator::FeedWindowEvent(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Resumed has to precede FocusGained; the second call then finds the focus already set.
      SetMinimized(false);
      SetFocused(true);
      break;
    default: break;
  }
}

// Maps window units to screen units. With the picture at x 100 and 360 wide, on a screen 720 wide,
// a mouse at 280 gives (280 - 100) * 720 / 360 = 360. Left of the picture the result is negative.
void EventTranslator::MovePointer(int x, int y, ScreenSize window) {
  const PixelRect shown = Letterbox(screen_, window);
  x_ = static_cast<float>(x - shown.x) * screen_.width / shown.width;
  y_ = static_cast<float>(y - shown.y) * screen_.height / shown.height;
}

void EventTranslator::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) == pressed) return;
  Push(pressed ? Kind::PointerDown : Kind::PointerUp);
}

void EventTranslator::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  SetPressed(false);  // The real release would go to another window.
  Push(focused ? Kind::FocusGained : Kind::FocusLost);
}

void EventTranslator::SetMinimized(bool minimized) {
  if (std::exchange(minimized_, minimized) == minimized) return;
  if (minimized) {
    SetFocused(false);
    Push(Kind::Paused);
  } else {
    Push(Kind::Resumed);
    SetFocused(true);
  }
}

// The event carries the latest pointer position, whatever its kind. The reference holds only until
// the queue next changes.
InputEvent& EventTranslator::Push(Kind kind) {
  return queue_.emplace_back(InputEvent{.kind = kind, .x = x_, .y = y_});
}

}  // namespace tessory::platform
