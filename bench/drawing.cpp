/*
 * Times the drawing of a frame against a yardstick. MeasureDrawing draws a full-screen quad and
 * the current frame in turn, and reports the median ratio of their processor times along with the
 * renderer's figures. Both draws end in glFinish, so the clock is read only once GL has done the
 * work. A benchmark that calls MeasureDrawing needs manual timing, which TimeDrawing turns on, as
 * the loop sets its own times.
 */
#include "drawing.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/gfx/backend/draw_queue.h"
#include "engine/gfx/backend/gl_pipeline.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/texture.h"
#include "engine/timing/waits.h"
#include "meters.h"
#include "platform/gl.h"

namespace tessory {
namespace {

constexpr auto kFramePeriod = std::chrono::microseconds(16'667);

// Of all threads, as a software GL draws on its own.
template <class Draw>
double SecondsFor(const Draw& draw) {
  const std::clock_t start = std::clock();
  draw();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

platform::PixelRect WholeScreen() {
  const glm::ivec2 pixels(Runtime::Current().Game().camera().ScreenPixels());
  return {0, 0, pixels.x, pixels.y};
}

// The yardstick: a translucent picture over the whole screen, a texel to a pixel.
class FullQuad {
 public:
  explicit FullQuad(platform::PixelRect screen)
      : screen_(screen), texture_(platform::Bitmap(screen.width, screen.height)) {
    // Recorded once here. Draw only submits the finished queue, so the yardstick leaves out the
    // cost of building it.
    const Rect all = texture_.Texels();
    queue_.Begin(all.Size());
    Painter(queue_, all, all.Size())
        .DrawRect({.rect = all, .clip = all}, {&texture_}, all, all, kWhite, kWhite);
    queue_.Finish();
  }

  void Draw() {
    pipeline_.Draw(queue_, screen_);
    glFinish();
  }

 private:
  platform::PixelRect screen_;
  Texture texture_;
  DrawQueue queue_;
  GlPipeline pipeline_;
};

}  // namespace

void DrawFrame() {
  PerRun<Renderer>().DrawFrame(WholeScreen());
  glFinish();
}

// A blocked thread uses no processor time, so the sum does not count a wait twice.
double WorkSeconds() { return ThreadSeconds() + PerRun<Waits>().seconds; }

void WindowPace::Keep() {
  // On the first call last_ is the clock's epoch, long past, so there is no sleep. Later, if 5 ms
  // have gone since the last call, this sleeps for about 11.7 ms.
  if (PerRun<SpriteLibrary>().IsDecoding() || PerRun<Waits>().pending > 0)
    std::this_thread::sleep_until(last_ + kFramePeriod);
  last_ = std::chrono::steady_clock::now();
}

void MeasureDrawing(benchmark::State& state) {
  // One untimed frame, so that work done only on a first draw stays out of the ratios.
  DrawFrame();
  FullQuad quad(WholeScreen());

  // The median of turns, so that other work on the machine does not skew the ratio.
  std::vector<double> ratios;
  for (auto _ : state) {
    const double quadSeconds = SecondsFor([&] { quad.Draw(); });
    const double seconds = SecondsFor(DrawFrame);
    ratios.push_back(seconds / quadSeconds);
    state.SetIterationTime(seconds);
  }
  std::ranges::sort(ratios);

  const RenderStats& stats = PerRun<Renderer>().Stats();
  // With 30 turns the median is taken at index 15. There must be at least one turn.
  state.counters = {{"fullQuads", ratios[ratios.size() / 2]},
                    {"drawCalls", stats.drawCalls},
                    {"quads", stats.quads},
                    {"area", stats.coveredArea}};
}

void TimeDrawing(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
}

}  // namespace tessory
