#include "drawing.h"

#include <algorithm>

#include "allocations.h"
#include "engine/core/runtime.h"
#include "engine/gfx/backend/draw_queue.h"
#include "engine/gfx/backend/gl_pipeline.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "platform/clock.h"
#include "platform/gl.h"

namespace tessory {
namespace {

template <class Draw>
double SecondsFor(const Draw& draw) {
  const double start = platform::MonotonicSeconds();
  draw();
  glFinish();
  return platform::MonotonicSeconds() - start;
}

// The yardstick: a translucent picture over the whole screen, a texel to a pixel.
class FullQuad {
 public:
  explicit FullQuad(platform::PixelRect screen)
      : screen_(screen), texture_(platform::Bitmap(screen.width, screen.height)) {
    const Rect all = texture_.Texels();
    queue_.Begin(all.Size());
    Painter(queue_, all, all.Size())
        .DrawRect({.rect = all, .clip = all}, {&texture_}, all, all, kWhite, kWhite);
    queue_.Finish();
  }

  void Draw() { pipeline_.Draw(queue_, screen_); }

 private:
  platform::PixelRect screen_;
  Texture texture_;
  DrawQueue queue_;
  GlPipeline pipeline_;
};

}  // namespace

void MeasureDrawing(benchmark::State& state) {
  const glm::ivec2 pixels(Runtime::Current().Game().camera().ScreenPixels());
  const platform::PixelRect screen{0, 0, pixels.x, pixels.y};
  Renderer& renderer = PerRun<Renderer>();
  const auto drawFrame = [&] { renderer.DrawFrame(screen); };
  SecondsFor(drawFrame);
  FullQuad quad(screen);
  const auto drawQuad = [&] { quad.Draw(); };

  // The best of each, taken in turns, so that other work on the machine does not skew the ratio.
  double bestQuad = SecondsFor(drawQuad), bestFrame = SecondsFor(drawFrame);
  int64_t allocations = 0;
  for (auto _ : state) {
    bestQuad = std::min(bestQuad, SecondsFor(drawQuad));
    const int64_t before = AllocationCount();
    const double seconds = SecondsFor(drawFrame);
    allocations += AllocationCount() - before;
    bestFrame = std::min(bestFrame, seconds);
    state.SetIterationTime(seconds);
  }

  const RenderStats& stats = renderer.Stats();
  state.counters = {{"fullQuads", bestFrame / bestQuad},
                    {"drawCalls", stats.drawCalls},
                    {"quads", stats.quads},
                    {"area", stats.coveredArea},
                    {"allocations", allocations}};
}

}  // namespace tessory
