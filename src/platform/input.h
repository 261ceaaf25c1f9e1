#pragma once

#include <string>

namespace tessory::platform {

inline constexpr int kBackKey = 27;

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Key,
    Text,
    FocusLost,
    FocusGained,
    Paused,
    Resumed,
    Quit,
  };

  Kind kind = Kind::PointerMove;
  // In pixels of the fixed screen, from the top left, whatever the window's size.
  float x = 0;
  float y = 0;
  int key = 0;  // ASCII, letters in lower case.
  std::string text;
};

}  // namespace tessory::platform
