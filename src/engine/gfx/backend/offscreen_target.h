#pragma once

#include "platform/image/bitmap.h"

namespace tessory {

// While it lives, GL draws into it instead of the window.
class OffscreenTarget {
 public:
  // A FatalError for a size that GL cannot draw.
  OffscreenTarget(int width, int height);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget() { Release(); }

  platform::Bitmap Read() const;

 private:
  void Release();

  int width_;
  int height_;
  unsigned framebuffer_ = 0;
  unsigned renderbuffer_ = 0;
};

}  // namespace tessory
