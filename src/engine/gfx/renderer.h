#pragma once

#include <memory>

#include "platform/image/bitmap.h"
#include "platform/screen.h"

namespace tessory {

class Node;
class Texture;

struct RenderStats {
  int drawCalls = 0;
  int quads = 0;
  // The area that was filled, in whole targets.
  float coveredArea = 0;
};

// Draws the run's stages; reach it with PerRun<Renderer>(). It asks for a GL context only when it
// first draws.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // The game and then the overlay, into that part of the window, with black around it.
  void DrawFrame(platform::PixelRect viewport);
  // The same picture at the screen's own size.
  platform::Bitmap Capture();
  // Only the node and what is below it, wherever it lies, its rectangle filling the picture. The
  // node must be active. What it leaves uncovered is transparent.
  platform::Bitmap Capture(const Node& node, int width, int height);
  std::shared_ptr<Texture> CaptureTexture(const Node& node, int width, int height);

  // Of the last frame or capture.
  const RenderStats& Stats() const { return stats_; }

 private:
  struct State;

  State& Prepare();

  std::unique_ptr<State> state_;
  RenderStats stats_;
};

}  // namespace tessory
