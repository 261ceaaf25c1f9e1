#pragma once

#include <array>

#include "engine/gfx/backend/shape.h"
#include "platform/screen.h"

namespace tessory {

class DrawQueue;

// The shaders and the vertex buffer. Needs a current GL context for all its life.
class GlPipeline {
 public:
  GlPipeline();
  GlPipeline(const GlPipeline&) = delete;
  GlPipeline& operator=(const GlPipeline&) = delete;
  ~GlPipeline();

  // Into that part of the current framebuffer.
  void Draw(const DrawQueue& queue, platform::PixelRect viewport);

 private:
  struct Program {
    unsigned name = 0;
    int sizes = 0;
  };

  // Compiles it on first use.
  const Program& ProgramFor(Shading shading);

  std::array<Program, 3> programs_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
};

}  // namespace tessory
