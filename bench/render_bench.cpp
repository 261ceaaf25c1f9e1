/*
 * Builds four scenes out of the engine's parts, without the game's logic, and measures how each is
 * drawn. Draw sets up a virtual machine, an offscreen window and a runtime, calls the given build
 * function on an empty canvas, runs some frames and leaves the timing to MeasureDrawing. The popup
 * and the celebration start from BuildBoard, so a change to the board moves their figures too.
 */
#include "art/fx.h"
#include "art/icons.h"
#include "art/themes.h"
#include "art/ui.h"
#include "drawing.h"
#include "engine/core/runtime.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "platform/virtual_machine.h"
#include "platform/window.h"

namespace tessory {
namespace {

constexpr TextStyle kOutlined{.outline = 0.08f, .shadow = 0.06f};

Image& AddImage(Node& parent, Sprite sprite, Vec2 at, Vec2 size) {
  return parent.AddChild("image").SetAnchoredPosition(at).SetSize(size).Add<Image>(sprite);
}

void AddLabelled(Node& parent, Sprite sprite, Vec2 at, Vec2 size, const std::string& label) {
  Node& node = AddImage(parent, sprite, at, size).node();
  // The value given to Stretch grows with the picture: a 28 by 28 badge gives 4.2 on both axes, a
  // 150 by 48 pill gives 22.5 and 7.2.
  node.AddChild("label").Stretch(size * 0.15f).Add<Text>(label, kOutlined);
}

void BuildSpritesAndTexts(Node& canvas) {
  for (int i = 0; i < 500; ++i) {
    const Vec2 at{i % 20 * 28 - 266, i / 20 * 36 - 432};
    // Each image gets a Text, but only one in ten has a number, from 0 to 49. The other 450 are
    // empty.
    AddLabelled(canvas, art::ui::badge, at, {28, 28}, i % 10 ? "" : std::to_string(i / 10));
  }
}

void BuildBoard(Node& canvas) {
  constexpr int kColumns = 6, kCells = 54;
  constexpr float kCell = 78;
  AddImage(canvas, art::ui::backdrop_wood, {0, 0}, kMenuLayout).cover = true;
  AddImage(canvas, art::ui::panel_dark, {0, 0}, {530, 770});
  for (int i = 0; i < kCells; ++i) {
    // Centres the grid on the canvas: x runs from -195 to 195 over six columns, and y from -312 to
    // 312 over nine rows. Cell 8, in column 2 and row 1, lands at (-39, -234).
    const Vec2 at = Vec2(i % kColumns - 2.5f, i / kColumns - 4) * kCell;
    AddImage(canvas, art::themes::workshop_cell, at, Vec2(kCell));
    AddLabelled(canvas, art::ui::logo_tile[i % art::ui::logo_tile.size()], at, Vec2(kCell),
                std::to_string(i % 25 + 1));
  }
  for (int i = 0; i < 6; ++i) {
    // Three pills at y 440 and three at -440, with x at -180, 10 and 200.
    const Vec2 at{i % 3 * 190 - 180, i < 3 ? 440 : -440};
    AddLabelled(canvas, art::ui::pill, at, {150, 48}, "1284");
    AddImage(canvas, i % 2 ? art::icons::coin : art::themes::beach_icon, at - Vec2(70, 0),
             {56, 56});
    AddLabelled(canvas, art::ui::badge, at + Vec2(66, 22), {32, 32}, "2");
  }
}

void BuildPopupOverBoard(Node& canvas) {
  BuildBoard(canvas);
  // The white sprite tinted black at 0.7 alpha adds a blended layer the size of the whole layout.
  AddImage(canvas, art::ui::white, {0, 0}, kMenuLayout).SetColor(kBlack.WithAlpha(0.7f));
  AddImage(canvas, art::ui::panel, {0, 0}, {500, 680});
  AddLabelled(canvas, art::ui::ribbon, {0, 340}, {340, 84}, "DAILY GOALS");
  for (int i = 0; i < 3; ++i) {
    const float y = 100 - 150 * i;
    AddImage(canvas, art::ui::card, {0, y}, {430, 130});
    AddImage(canvas, art::ui::bar_track, {-60, y}, {260, 28});
    Image& bar = AddImage(canvas, art::ui::bar_fill, {-60, y}, {260, 28});
    bar.fillMethod = FillMethod::Horizontal;
    // The three bars are filled to 0.05, 0.45 and 0.85, at y 100, -50 and -200.
    bar.fillAmount = 0.05f + 0.4f * i;
    AddLabelled(canvas, art::ui::button_green, {140, y}, {110, 64}, "GO");
  }
}

void BuildCelebration(Node& canvas) {
  BuildBoard(canvas);
  AddImage(canvas, art::ui::white, {0, 0}, kMenuLayout).SetColor(kBlack.WithAlpha(0.7f));
  AddImage(canvas, art::fx::rays, {0, 0}, {700, 700}).node().SetLocalAngle(10);
  canvas.AddChild("confetti")
      .Add<ParticleSystem>(ParticleSettings{
          .sprites = {art::fx::confetti_rect, art::fx::confetti_curl},
          .burst = 300,
          .lifetime = 3,
          .speed = {100, 900},
          .size = {12, 20},
          .spin = {-300, 300},
          .drag = 1,
          .palette = {Color::Hex(0xFF5A4E), Color::Hex(0xFFD23F), Color::Hex(0x4FC3F7)},
          .tumble = {1, 2}});
}

void Draw(benchmark::State& state, void (*build)(Node&)) {
  platform::VirtualMachine machine;
  const platform::Window window({.screen = platform::kDefaultScreen, .offscreen = true});
  Runtime runtime(machine.AsMachine(), {});
  Node& canvas = runtime.Game().Root().AddChild("canvas");
  canvas.Add<Canvas>().FitToScreen(kMenuLayout);
  build(canvas);
  // Thirty steps of 1/60 s make half a second, well within the confetti's lifetime of 3, so the
  // particles have spread but are still there to draw. MeasureDrawing does not step the runtime,
  // so the scene then stands still.
  for (int frame = 0; frame < 30; ++frame) {
    runtime.Step(1 / 60.f);
    runtime.EndFrame();
  }
  MeasureDrawing(state);
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
  // Manual time is required, as MeasureDrawing sets the time of each iteration itself.
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
}

BENCHMARK_CAPTURE(Draw, SpritesAndTexts, BuildSpritesAndTexts)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, Board, BuildBoard)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, PopupOverBoard, BuildPopupOverBoard)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, Celebration, BuildCelebration)->Apply(InMilliseconds);

}  // namespace
}  // namespace tessory
