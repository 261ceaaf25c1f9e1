#pragma once

#include <memory>
#include <string>

#include "platform/image/bitmap.h"

namespace tessory::platform {

struct VideoFrame {
  Bitmap picture;
  double seconds = 0;  // When to show it, from the start.
};

// The pictures of a video file. The codecs live in a module that is loaded on first use.
class VideoDecoder {
 public:
  // Null when the file is missing or cannot be decoded.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path);
  virtual ~VideoDecoder() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual double Duration() const = 0;
  // Fills `frame`, reusing its memory. False at the end.
  virtual bool NextFrame(VideoFrame& frame) = 0;
  virtual void Rewind() = 0;
};

}  // namespace tessory::platform
