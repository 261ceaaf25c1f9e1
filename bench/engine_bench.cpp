/*
 * Measures the engine without the game: a step with a thousand running tweens, and the drawing of
 * a canvas of sprites and texts. Each benchmark builds its own virtual machine and Runtime. Only
 * the drawing one opens a window, offscreen, and it hands the timing to MeasureDrawing.
 */
#include <benchmark/benchmark.h>

#include "art/ui.h"
#include "drawing.h"
#include "engine/core/runtime.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "platform/desktop/window.h"
#include "platform/virtual/virtual_machine.h"

namespace tessory {
namespace {

// The aim is under 50 microseconds.
void FrameOfAThousandTweens(benchmark::State& state) {
  platform::VirtualMachine machine;
  Runtime runtime(machine.AsMachine(), {});
  for (int i = 0; i < 1000; ++i) {
    Node& node = runtime.Game().Root().AddChild("node");
    const Tween tween = i % 2 ? MoveLocal(node, {1, 2}, 1) : Scale(node, 2, 0.7f);
    // Endless loops keep all 1000 tweens, half of them moves and half scales, running however many
    // iterations the benchmark takes.
    tween.Ease(Ease::OutBack).Loops(kForever, Loop::Yoyo);
  }
  for (auto _ : state) {
    runtime.Step(1 / 60.f);
    runtime.EndFrame();
  }
}
BENCHMARK(FrameOfAThousandTweens)->Unit(benchmark::kMicrosecond);

// The aim is at most 4 draw calls for 500 sprites and 50 texts.
void DrawSpritesAndTexts(benchmark::State& state) {
  platform::VirtualMachine machine;
  // Declared before the runtime, so it is destroyed after it.
  const platform::Window window({.offscreen = true});
  Runtime runtime(machine.AsMachine(), {});
  Node& canvas = runtime.Game().Root().AddChild("canvas");
  canvas.Add<Canvas>().FitToScreen(kMenuLayout);
  for (int i = 0; i < 500; ++i) {
    Node& node = canvas.AddChild("image").SetSize({28, 28});
    // A centred grid of 20 columns and 25 rows: x runs from -266 to 266 and y from -432 to 432.
    node.SetAnchoredPosition({i % 20 * 28 - 266, i / 20 * 36 - 432}).Add<Image>(art::ui::badge);
    if (i % 10 != 0) continue;
    node.AddChild("label").Stretch({4, 4}).Add<Text>(std::to_string(i / 10),
                                                     TextStyle{.outline = 0.08f, .shadow = 0.06f});
  }
  runtime.Step(1 / 60.f);
  MeasureDrawing(state);
}
BENCHMARK(DrawSpritesAndTexts)->Apply(TimeDrawing);

}  // namespace
}  // namespace tessory
