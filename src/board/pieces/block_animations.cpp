/*
 * Moves, scales, fades and throws a block by starting tweens and routines on its parts. Moves to a
 * cell are kept in moves_, where StopMoving finds them; the other tweens are not. Scaling is
 * measured against DynamicGrid::BlockScale(), the size at rest. The flight to the holder and the
 * fall off the screen run as routines that end by despawning the block.
 */
#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/dynamic_grid.h"
#include "board/effects/board_effects.h"
#include "board/turn/board_turn.h"
#include "cosmetics/looks/skin_manager.h"
#include "engine/core/camera.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/util/utilities.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

constexpr float kFadeTime = 0.2f;

// Between the two amounts, to either side.
float GetRandom(int min, int max) {
  // Range leaves out its upper bound, so Range(0, 2) gives 0 or 1 and decides the side.
  // GetRandom(120, 400) thus gives 120 to 399, or the same amounts below zero.
  const int sign = EffectRng().Range(0, 2) == 1 ? 1 : -1;
  return static_cast<float>(sign * EffectRng().Range(min, max));
}

// A point beside the combo text, on the block's side of it.
Vec2 TopOfFlightFrom(Vec2 start) {
  const Vec2 anchor = BoardEffects::ComboAnchor();
  return anchor + Vec2(EffectRng().Value() * (anchor.x >= start.x ? -1.f : 1.f), 0);
}

}  // namespace

Tween Block::MoveTo(Cell cell, float seconds) {
  // Ended tweens are dropped here so that the list does not grow with each move. SlideAndDrop adds
  // without dropping any.
  std::erase_if(moves_, [](const Tween& move) { return move.HasEnded(); });
  return moves_.emplace_back(Move(*this, DynamicGrid::CellCenter(cell), seconds));
}

Tween Block::SlideAndDrop(float slideTime, float dropTime) {
  // The target comes from position_, which must hold the destination cell before this is called.
  const Vec2 target = DynamicGrid::CellCenter(position_);
  return moves_.emplace_back(Sequence(node())
                                 .Append(MoveX(*this, target.x, slideTime))
                                 .Append(MoveY(*this, target.y, dropTime).Ease(Ease::InQuad)));
}

void Block::StopMoving() {
  // The exchange empties moves_ before the first kill, so the loop runs over a list that nothing
  // else can change.
  for (const Tween& move : std::exchange(moves_, {})) move.Kill();
}

Tween Block::Bounce(float peak) {
  const float rest = DynamicGrid::BlockScale();
  return Sequence(node())
      .Append(Scale(*this, rest * peak, 0.08f))
      .Append(Scale(*this, rest, 0.07f));
}

void Block::DoAnimMerge() {
  // It swells over its neighbours.
  SetSortingOrder(sorting::kMergedBlock);
  // OnEndDrag runs only if the sorting is still the one set above. A sorting given by something
  // else during the 0.15 seconds of the bounce is left alone.
  Bounce(1.3f).OnComplete([this] {
    if (SortingOrder() == sorting::kMergedBlock) OnEndDrag();
  });
}

void Block::DoAnimMerge2() {
  SetSortingOrder(sorting::kBoostedBlock);
  // At a speed of 0.6 the bounce's 0.15 seconds last 0.25.
  Bounce(1.4f).InGameTime().Speed(0.6f);
}

void Block::DoAnimLand() {
  Node& foot = view_.body->node();
  // A second landing soon after the first would leave two sequences scaling the foot, so the older
  // one is killed. Since the foot is scaled and not the block, a Bounce can run at the same time.
  KillTweens(foot);
  Sequence(foot)
      .Append(Scale(foot, {1.07f, 0.88f}, 0.05f).Ease(Ease::OutQuad))
      .Append(Scale(foot, 1, 0.16f).Ease(Ease::OutBack));
}

void Block::DoAnimRemoveConnector(float delay) {
  SetSortingOrder(sorting::kBoostedBlock);
  const float rest = DynamicGrid::BlockScale();
  // The scalings are divided by the speed at which Saw::Cut plays its strokes, so both change pace
  // together. The delay is used as given.
  Sequence(node())
      .AppendInterval(delay)
      .Append(Scale(*this, rest * 1.05f, 1 / Constant::HAND_SAW_SPEED))
      .Append(Scale(*this, rest, 0.1f / Constant::HAND_SAW_SPEED));
}

Tween Block::FadeTo(float alpha, float delay) {
  // The alpha is that of the group on the foot, so the parts below it fade as one.
  // Connector::LateUpdate reads it too, to fade the peg along with its blocks.
  return Fade(view_.body, alpha, kFadeTime).Delay(delay);
}

void Block::SetBlockTransparent() { view_.body->alpha = 0; }
void Block::DoAnimShowBlock(float delay) { FadeTo(1, delay); }
void Block::DoAnimHideBlock(float delay) { FadeTo(0, delay); }

void Block::DoAnimGameover(float delay) {
  const float seconds = Constant::GRAYSCALE_DURATION;
  node().ForEach<Image>([&](Image& image) { Grey(image, 1, seconds).Delay(delay); });
  // Values start at 1, so value 1 asks for colour 0.
  Tint(view_.textValue, SkinManager::I().GetTextGrayScaleColor(value_ - 1), seconds).Delay(delay);
}

void Block::ResetColor() {
  SetHighlighting(false);
  node().ForEach<Image>([this](Image& image) {
    // A grey tween from DoAnimGameover may still be waiting or running and would grey the image
    // again after the reset, so it is killed first. The highlight keeps its tweens, as
    // SetHighlighting has just dealt with it.
    if (&image != view_.spHighlighting.Get()) KillTweens(image);
    image.grey = 0;
  });
  KillTweens(view_.textValue);
  view_.textValue->SetColor(SkinManager::I().GetTextColor(value_ - 1));
}

void Block::DoAnimMoveToCompliment(Vec2 target, float delay) {
  constexpr float kFlightTime = 0.3f;
  Scale(*this, DynamicGrid::BlockScale() * 1.65f, kFlightTime).Ease(Ease::OutQuad).Delay(delay);
  Move(*this, target, kFlightTime)
      .Ease(Ease::OutQuad)
      .Delay(delay)
      .OnStart([this] { SetSortingOrder(sorting::kGoalBlock); })
      .OnComplete([] { Board::I().turn().isDelayAfterGoalBlock = false; });
}

void Block::DoAnimMoveToHolder(Vec2 target, float delay, Action callback) {
  // The callback is moved into the routine's own parameter, because the routine goes on after this
  // call has returned.
  StartRoutine(FlyToHolder(target, delay, std::move(callback)));
}

Routine Block::FlyToHolder(Vec2 target, float delay, Action callback) {
  constexpr float kWindUp = 0.15f;
  const bool isStar = CheatManager::Flags().isCheatingStarIsNumber15;
  const float seconds = isStar ? 0.8f : 0.5f;
  const float rest = DynamicGrid::BlockScale();
  // The wind-up is taken out of the delay, so that the flight starts when the delay is over: 0.5
  // becomes a wait of 0.35 and a swelling of 0.15. A delay under 0.15 waits for 0, and the flight
  // then starts after 0.15.
  co_await Scale(*this, rest * 1.2f, kWindUp).Delay(std::max(0.f, delay - kWindUp));

  SetSortingOrder(sorting::kGoalBlock);
  view_.particle->SetActive(true);
  if (isStar) view_.sp->SetAlpha(0);
  // The turn and the scaling are not awaited, but end with the flight: the scaling waits for half
  // of `seconds` and takes the other half.
  RotateBy(*this, isStar ? 720 : 360, seconds);
  Scale(*this, rest * (isStar ? 1.37f : 0.7f), seconds / 2).Delay(seconds / 2);
  const Tween flight = MovePath(*this, {TopOfFlightFrom(node().Position()), target}, seconds);
  co_await flight.Ease(Ease::OutQuad);

  if (callback) callback();
  GameManager::I().UpdateUINumBlockMax();
  Utilities::VibrateWeak();
  AudioManager::PlayEffect("ZMoveToHolder");
  Board::I().SpawnEffectHolder(target);
  view_.particle->Stop();
  co_await FadeTo(0, 0);
  Board::I().turn().isDelayAfterGoalBlock = false;
  // The turn is released before this wait, so the last particles of the trail hold back the
  // block's despawn but not the game.
  co_await Until([this] { return !view_.particle->IsAlive(); });
  Despawn();
}

Tween Block::Shake() {
  Scale(*this, DynamicGrid::BlockScale() * 1.1f, 0.8f).Delay(0.5f);
  const Tween shake = ShakePosition(*this, 1, {.strength = 0.05f, .vibrato = 28, .fadeOut = false});
  // The shake starts at a tenth of its speed, and this tween raises it to 1.2 within 1.5 seconds,
  // so the trembling builds up. The captured copy steers the same tween that is returned.
  Animate(node(), 0.1f, 1.2f, 1.5f, [shake](float speed) { shake.Speed(speed); });
  return shake.Ease(Ease::OutQuart).Speed(0.1f);
}

void Block::EnablePhysics() { StartRoutine(FallOffScreen()); }

Routine Block::FallOffScreen() {
  RigidBody& body = *view_.rigidBody;
  body.SetEnabled(true);
  // The sideways force goes either way, but the vertical one is positive, from 1200 to 1998, so
  // the block is thrown up before it falls.
  body.AddForce({2 * GetRandom(300, 900), 2 * static_cast<float>(EffectRng().Range(600, 1000))});
  body.AddTorque(GetRandom(120, 400));
  // The block counts as gone once its face is wholly out of view, at whichever edge that happens.
  co_await Until([this] { return !MainCamera().View().Overlaps(view_.sp->node().WorldRect()); });
  Despawn();
}

}  // namespace tessory
