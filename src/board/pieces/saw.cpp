/*
 * Shows a saw that fades in, strokes along a line and returns to the pool. Cut drives it all: it
 * places the blade, starts DoAnimShow and returns the sequence of strokes. DoAnimHide starts when
 * that sequence completes, so a caller awaiting it does not wait for the blade to fade out.
 */
#include "board/pieces/saw.h"

#include "art/board.h"
#include "board/board_sorting.h"
#include "engine/gfx/image.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

constexpr float kScale = 0.45f;
constexpr float kHalfStroke = 0.2f;
constexpr float kStrokeTime = 1.f / 12;
constexpr float kDelay = 0.4f;
constexpr int kStrokesAfterFirst = 11;
// The blade leans against the line of the cut.
constexpr float kLean = -12;

}  // namespace

Template Saw::MakeTemplate() {
  return {"Saw", [](Node& node) {
            Image& blade = node.SetSize({3, 3}).Add<Image>(art::board::saw);
            blade.preserveAspect = true;
            node.Add<Saw>(blade);
          }};
}

Saw::Saw(Image& blade) : blade_(blade) {}

Tween Saw::Cut(Vec2 position, float cutAngle, int index, Action onFirstStroke) {
  // The index lifts each further saw above the one before it.
  blade_->sorting = sorting::kSaw + index;
  node().SetPosition(position).SetAngle(cutAngle + kLean);
  DoAnimShow();
  // The blade is turned by the lean, but moves along the bare cut angle.
  const Vec2 stroke = Heading(cutAngle) * kHalfStroke;
  // The first stroke and the 11 after it take 12 / 12 = 1 second. With the delay that makes 1.4
  // seconds, divided by HAND_SAW_SPEED.
  return Sequence(node())
      .AppendInterval(kDelay)
      .AppendCallback(std::move(onFirstStroke))
      .Append(Move(*this, position + stroke, kStrokeTime))
      .Append(Move(*this, position - stroke, kStrokeTime).Loops(kStrokesAfterFirst, Loop::Yoyo))
      .Speed(Constant::HAND_SAW_SPEED)
      .OnComplete([this] { DoAnimHide(); });
}

void Saw::DoAnimShow() {
  const float scale = ScreenScale::RatioScale() * kScale;
  node().SetLocalScale(scale * 0.7f);
  Scale(*this, scale * 1.15f, 0.3f).Ease(Ease::OutBack);
  blade_->SetAlpha(0);
  Fade(blade_, 1, 0.3f);
}

void Saw::DoAnimHide() {
  Fade(blade_, 0, 0.15f).OnComplete([this] { GPoolManager::I().Despawn(&node()); });
}

}  // namespace tessory
