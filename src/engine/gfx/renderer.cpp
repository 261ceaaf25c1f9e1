/*
 * Turns the game and overlay stages, or a single node, into pixels. Each picture takes the same
 * path: the queue is begun at the target's size, graphics are listed and drawn into it through a
 * painter, and Flush then hands it to the pipeline. Prepare must come first, since it acquires the
 * graphics and makes the state.
 */
#include "engine/gfx/renderer.h"

#include "engine/core/runtime.h"
#include "engine/gfx/backend/draw_queue.h"
#include "engine/gfx/backend/gl_pipeline.h"
#include "engine/gfx/backend/offscreen_target.h"
#include "engine/gfx/display_list.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/texture.h"
#include "platform/gl.h"

namespace tessory {

struct Renderer::State {
  void Paint(const Node& root, const Rect& view, Vec2 pixels) {
    list.Build(root, view);
    Painter painter(queue, view, pixels);
    for (const DisplayList::Item& item : list.Items()) item.graphic->Draw(painter, item.placement);
  }

  // As a shape, it costs nothing when a picture hides it.
  void PaintBackground(Color color, Vec2 pixels) {
    // The view equals the target, so one unit is one pixel here.
    const Rect all{{0, 0}, pixels};
    Painter(queue, all, pixels).DrawRect({.rect = all, .clip = all}, {}, all, {}, color, color);
  }

  RenderStats Flush(platform::PixelRect viewport, float clearAlpha) {
    queue.Finish();
    // glClear ignores the viewport, so it also fills the borders that an offset one leaves.
    // Without an offset, a queue that covers the target needs no clear.
    if (viewport.x > 0 || viewport.y > 0 || !queue.CoversTarget()) {
      glClearColor(0, 0, 0, clearAlpha);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    pipeline.Draw(queue, viewport);
    return {static_cast<int>(queue.Calls().size()), queue.PieceCount(), queue.CoveredArea()};
  }

  DisplayList list;
  DrawQueue queue;
  GlPipeline pipeline;
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Renderer::State& Renderer::Prepare() {
  // Decoding starts first and runs on other threads while the graphics are acquired. The state is
  // set last, so if that throws, the next call tries again.
  if (!state_) {
    PerRun<SpriteLibrary>().PreloadSharedPages();
    Runtime::Current().AcquireGraphics();
    state_ = std::make_unique<State>();
  }
  return *state_;
}

void Renderer::DrawFrame(platform::PixelRect viewport) {
  if (viewport.width <= 0 || viewport.height <= 0) return;
  Runtime& runtime = Runtime::Current();
  State& state = Prepare();
  const Vec2 pixels(viewport.width, viewport.height);

  state.queue.Begin(pixels);
  state.PaintBackground(runtime.Game().camera().background, pixels);
  for (Stage* stage : {&runtime.Game(), &runtime.Overlay()}) {
    state.Paint(stage->Root(), stage->camera().View(), pixels);
  }
  stats_ = state.Flush(viewport, 1);
  PerRun<SpriteLibrary>().EndFrame();
}

platform::Bitmap Renderer::Capture() {
  // DrawFrame prepares too, but the target is made before it runs.
  Prepare();
  const glm::ivec2 size(Runtime::Current().Game().camera().ScreenPixels());
  const OffscreenTarget target(size.x, size.y);
  DrawFrame({0, 0, size.x, size.y});
  return target.Read();
}

platform::Bitmap Renderer::Capture(const Node& node, int width, int height) {
  State& state = Prepare();
  const OffscreenTarget target(width, height);
  const Vec2 pixels(width, height);
  state.queue.Begin(pixels);
  // An empty rectangle has no extent to stretch over the picture, so nothing is painted.
  if (const Rect view = node.WorldRect(); !view.IsEmpty()) state.Paint(node, view, pixels);
  stats_ = state.Flush({0, 0, width, height}, 0);
  return target.Read();
}

std::shared_ptr<Texture> Renderer::CaptureTexture(const Node& node, int width, int height) {
  return std::make_shared<Texture>(Capture(node, width, height), Texture::Filter::Mipmapped);
}

}  // namespace tessory
