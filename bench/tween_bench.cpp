/*
 * Times the step and the end of a frame while a thousand tweens run, with no window and no
 * drawing.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "platform/virtual_machine.h"

namespace tessory {
namespace {

// The aim is under 50 microseconds.
void FrameOfAThousandTweens(benchmark::State& state) {
  platform::VirtualMachine machine;
  Runtime runtime(machine.AsMachine(), {});
  for (int i = 0; i < 1000; ++i) {
    Node& node = runtime.Game().Root().AddChild("node");
    const Tween tween = i % 2 ? MoveLocal(node, {1, 2}, 1) : Scale(node, 2, 0.7f);
    // As the loops are endless, a late iteration has as many tweens to advance as the first.
    tween.Ease(Ease::OutBack).Loops(kForever, Loop::Yoyo);
  }
  for (auto _ : state) {
    runtime.Step(1 / 60.f);
    runtime.EndFrame();
  }
}
BENCHMARK(FrameOfAThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessory
